#pragma once

#include <cstdint>
#include <type_traits>

namespace eng
{

class Component;

/// The per-frame handlers a component class has of its own, so that the
/// frame loop calls only those: most components of a fighter (bodies,
/// colliders, joints, meshes) have none.
enum EFramePhase : uint8_t
{
	cFixedUpdatePhase = 1,
	cUpdatePhase = 2,
	cLateUpdatePhase = 4,
	cAllFramePhases = 7,
};

/// The frame phases T has a handler of its own for (one it does not name
/// for itself is Component's empty one; one it hides from view counts).
template <class T> constexpr uint8_t FramePhasesOf()
{
	uint8_t phases = 0;
	if constexpr (!requires { &T::OnFixedUpdate; })
		phases |= cFixedUpdatePhase;
	else if constexpr (!std::is_same_v<decltype(&T::OnFixedUpdate), void (Component::*)()>)
		phases |= cFixedUpdatePhase;
	if constexpr (!requires { &T::OnUpdate; })
		phases |= cUpdatePhase;
	else if constexpr (!std::is_same_v<decltype(&T::OnUpdate), void (Component::*)()>)
		phases |= cUpdatePhase;
	if constexpr (!requires { &T::OnLateUpdate; })
		phases |= cLateUpdatePhase;
	else if constexpr (!std::is_same_v<decltype(&T::OnLateUpdate), void (Component::*)()>)
		phases |= cLateUpdatePhase;
	return phases;
}

} // namespace eng
