#pragma once

#include "eng/FramePhases.h"
#include "eng/Object.h"
#include "eng/Sequence.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace eng
{

class Collider;
struct Collision;
class Scene;
class SceneObject;

/// A component's enabled flag: reads and writes as a bool. A write that
/// changes it moves on a count that every flag shares, so a system that
/// mirrors enabled flags (physics, for colliders) can tell at once that
/// none changed since it last looked, without visiting them all.
class EnabledFlag
{
public:
	EnabledFlag(bool on = true) : m_on(on) {}
	EnabledFlag(const EnabledFlag&) = default;
	EnabledFlag& operator=(const EnabledFlag& other) { return *this = other.m_on; }
	EnabledFlag& operator=(bool on)
	{
		if (on != m_on)
			++s_switches;
		m_on = on;
		return *this;
	}
	operator bool() const { return m_on; }

	/// Writes that changed a flag, any flag, so far in the program.
	static uint64_t GetSwitchCount() { return s_switches; }

private:
	bool m_on;
	static inline uint64_t s_switches = 0;
};

/// Base of every behaviour attached to a scene object.
///
/// Handlers run in phases driven by the engine's frame loop (see Engine.h).
/// Components of inactive objects, and disabled components, get no handlers
/// except OnCreate, OnDestroy and OnApplicationQuit.
class Component : public Object
{
public:
	~Component() override;

	/// The object this component is attached to.
	SceneObject& GetSceneObject() const { return *m_owner; }
	Scene& GetScene() const;

	/// A disabled component keeps its state but gets no per-frame handlers.
	EnabledFlag enabled;
	/// Enabled and its object active in the hierarchy.
	bool IsActiveAndEnabled() const;
	/// Destroy was called on it or on an object above it, or a scene load
	/// replaced its scene: it is still readable until the end of the frame,
	/// but finds skip it and it counts as gone.
	bool IsBeingDestroyed() const;

	/// Shorthands for the owner's component lookups.
	template <class T> T* GetComponent() const;
	template <class T> T* GetComponentInChildren() const;
	template <class T> T* GetComponentInParent() const;

	// --- Handlers, in the order the frame loop calls them -------------------

	/// Once, right after the component is added (after all scene data fields
	/// are filled when it comes from a scene or template).
	virtual void OnCreate() {}
	/// Once, before the component's first physics step and first frame.
	virtual void OnStart() {}
	/// Every physics step, before the simulation.
	virtual void OnFixedUpdate() {}
	/// After each simulation step, for contacts of this object's colliders or
	/// of colliders whose rigid body sits on this object.
	virtual void OnCollisionEnter(const Collision&) {}
	virtual void OnCollisionStay(const Collision&) {}
	virtual void OnCollisionExit(const Collision&) {}
	virtual void OnTriggerEnter(Collider&) {}
	virtual void OnTriggerStay(Collider&) {}
	virtual void OnTriggerExit(Collider&) {}
	/// A particle of an effect on other hit this object's colliders.
	virtual void OnParticleCollision(SceneObject&) {}
	/// Every frame.
	virtual void OnUpdate() {}
	/// Every frame, after all OnUpdate handlers and the due timed calls.
	virtual void OnLateUpdate() {}
	/// When the component or its object is destroyed (at the end of a frame,
	/// or with its scene).
	virtual void OnDestroy() {}
	/// On every live component when the application begins to quit.
	virtual void OnApplicationQuit() {}

	// --- Timed calls and sequences ------------------------------------------

	/// Calls call after delaySeconds of scaled game time, on the main thread,
	/// unless cancelled or the component is gone first. name identifies the
	/// call for CancelInvoke and IsInvoking; several calls may share a name.
	void Invoke(std::string_view name, float delaySeconds, std::function<void()> call);
	/// Cancels every pending call of that name.
	void CancelInvoke(std::string_view name);
	/// Cancels every pending call of this component.
	void CancelInvoke();
	bool IsInvoking(std::string_view name) const;

	/// Runs a timed sequence (a coroutine that co_awaits eng::Wait) until it
	/// ends, is stopped or the component is gone. Its first steps run at once,
	/// up to its first wait. Returns 0 for an empty sequence or a component
	/// that is not attached.
	SequenceId StartSequence(Sequence sequence);
	void StopSequence(SequenceId id);
	void StopAllSequences();

protected:
	Component() = default;

private:
	friend class SceneObject;
	friend class Scene;
	SceneObject* m_owner = nullptr;
	uint8_t m_framePhases = cAllFramePhases;
	bool m_created = false; ///< OnCreate has run
	bool m_started = false;
	bool m_destroyPending = false;
};

} // namespace eng

#include "eng/SceneObject.h"

namespace eng
{

template <class T> T* Component::GetComponent() const { return m_owner->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren() const { return m_owner->GetComponentInChildren<T>(); }
template <class T> T* Component::GetComponentInParent() const { return m_owner->GetComponentInParent<T>(); }

} // namespace eng
