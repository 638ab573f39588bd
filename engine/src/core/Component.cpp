/*
 * Lets a component schedule delayed calls and sequences on its scene's Scheduler, which files them
 * under the component itself. GetScene dereferences m_owner unchecked, so the scheduling methods
 * test it first and do nothing, or return 0 or false, while there is no owner.
 */
#include "eng/Component.h"

#include "Scheduler.h"

#include "eng/Scene.h"

#include <algorithm>

namespace eng
{

Component::~Component() = default;

Scene& Component::GetScene() const { return m_owner->GetScene(); }

bool Component::IsActiveAndEnabled() const { return enabled && m_owner != nullptr && m_owner->IsActiveInHierarchy(); }

bool Component::IsBeingDestroyed() const { return !Scene::IsLive(*this); }

void Component::Invoke(std::string_view name, float delaySeconds, std::function<void()> call)
{
	if (m_owner == nullptr)
		return;
	Scene& scene = GetScene();
	// A negative delay counts as 0, so the due time is never earlier than the scene's present
	// time.
	scene.GetScheduler().AddCall(*this, name, scene.Now() + std::max(static_cast<double>(delaySeconds), 0.0),
	                             std::move(call));
}

void Component::CancelInvoke(std::string_view name)
{
	if (m_owner != nullptr)
		GetScene().GetScheduler().CancelCalls(*this, name);
}

void Component::CancelInvoke()
{
	if (m_owner != nullptr)
		GetScene().GetScheduler().CancelCalls(*this);
}

bool Component::IsInvoking(std::string_view name) const
{
	return m_owner != nullptr && GetScene().GetScheduler().HasCall(*this, name);
}

SequenceId Component::StartSequence(Sequence sequence)
{
	// Release takes the handle out of the sequence, so from here each path must either destroy it
	// or pass it to the scheduler.
	auto handle = sequence.Release();
	if (!handle)
		return 0;
	if (m_owner == nullptr || m_destroyPending)
	{
		handle.destroy();
		return 0;
	}
	Scene& scene = GetScene();
	return scene.GetScheduler().StartSequence(*this, handle, scene.Now());
}

void Component::StopSequence(SequenceId id)
{
	if (m_owner != nullptr)
		GetScene().GetScheduler().StopSequence(id);
}

void Component::StopAllSequences()
{
	if (m_owner != nullptr)
		GetScene().GetScheduler().StopSequences(*this);
}

} // namespace eng
