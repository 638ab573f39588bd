/*
 * Moves or rotates scene objects over time. Tween's functions record a start, a target and a
 * duration in the scene's TweenSystem, which is made on first use; AfterPhysics then advances
 * every record by the frame time and drops the finished ones.
 */
#include "eng/Tween.h"

#include "eng/Engine.h"

#include <algorithm>

namespace eng
{

namespace
{

float Ease(EEase ease, float t)
{
	switch (ease)
	{
	case EEase::Linear:
		return t;
	case EEase::OutQuad:
		return 1.0f - (1.0f - t) * (1.0f - t);
	case EEase::InOutQuad:
		// The two halves meet at 0.5: t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
		return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
	}
	return t;
}

TweenSystem& SystemOf(Scene& scene)
{
	if (auto* system = scene.GetSystem<TweenSystem>())
		return *system;
	return scene.AddSystem<TweenSystem>(scene);
}

} // namespace

TweenId TweenSystem::Add(Running tween)
{
	tween.id = m_nextId++;
	m_tweens.push_back(tween);
	return tween.id;
}

void TweenSystem::AfterPhysics(float)
{
	const float dt = m_scene->GetEngine().GetTime().deltaTime;
	// Index walk: finishing a tween never adds one, but keep it robust.
	for (size_t i = 0; i < m_tweens.size(); ++i)
	{
		Running& tween = m_tweens[i];
		SceneObject* node = tween.node.Get();
		if (node == nullptr)
			continue;
		tween.elapsed += dt;
		// A duration of zero or less counts as complete, so the object lands on its target in the
		// first step.
		const float t = tween.seconds > 0.0f ? Clamp01(tween.elapsed / tween.seconds) : 1.0f;
		const float k = Ease(tween.ease, t);
		if (tween.rotation)
			node->SetLocalRotation(Slerp(tween.fromRotation, tween.toRotation, k));
		else
			node->SetLocalPosition(Lerp(tween.fromPosition, tween.toPosition, k));
	}
	// Runs after the walk, so a tween's last step has already put the object on its target. Tweens
	// whose object is gone leave here too.
	std::erase_if(m_tweens, [](const Running& tween) { return !tween.node || tween.elapsed >= tween.seconds; });
}

TweenId Tween::MoveLocal(SceneObject& node, Vec3 target, float seconds, EEase ease)
{
	// The start is read now, so changes made to the position while the tween runs are overwritten.
	return SystemOf(node.GetScene())
	    .Add({0, Ref<SceneObject>(node), false, node.GetLocalPosition(), target, {}, {}, seconds, 0.0f, ease});
}

TweenId Tween::RotateLocal(SceneObject& node, Quat target, float seconds, EEase ease)
{
	return SystemOf(node.GetScene())
	    .Add({0, Ref<SceneObject>(node), true, {}, {}, node.GetLocalRotation(), target, seconds, 0.0f, ease});
}

bool Tween::IsRunning(Scene& scene, TweenId id)
{
	// Only looks: asking about a tween does not create the system.
	auto* system = scene.GetSystem<TweenSystem>();
	return system != nullptr && std::any_of(system->m_tweens.begin(), system->m_tweens.end(),
	                                        [id](const TweenSystem::Running& tween) { return tween.id == id; });
}

} // namespace eng
