#pragma once

#include "eng/Component.h"
#include "eng/Object.h"

#include <vector>

namespace eng
{
class Collider;
class ComponentRegistry;
class RigidBody;
} // namespace eng

namespace Rukkus
{

/// An updraft: every body with a collider in its volume is accelerated
/// upwards by windForce whatever its mass (9.81 holds it against gravity).
class RK_WindForce : public eng::Component
{
public:
	/// Upward acceleration in m/s²; the scene data sets it.
	float windForce = 0.0f;

	void OnFixedUpdate() override;
	void OnTriggerStay(eng::Collider& other) override;

	static void Register(eng::ComponentRegistry& registry);

private:
	/// Bodies pushed in this step: a body with several colliders in the
	/// volume is pushed once.
	std::vector<eng::Ref<eng::RigidBody>> m_pushed;
};

} // namespace Rukkus
