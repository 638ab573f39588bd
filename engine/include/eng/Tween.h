#pragma once

#include "eng/Math.h"
#include "eng/Object.h"
#include "eng/Scene.h"

#include <cstdint>
#include <vector>

namespace eng
{

/// Easing curves of a tween; OutQuad is the default.
enum class EEase : uint8_t
{
	Linear,
	OutQuad,
	InOutQuad,
};

using TweenId = uint64_t;

/// Moves a node's own (parent-relative) position or rotation to a target
/// over a duration of scaled game time. Tweens advance before OnUpdate each
/// frame; a new tween does not stop an earlier one on the same node, so
/// moves started in quick succession overlap (the later one wins each frame).
class Tween
{
public:
	static TweenId MoveLocal(SceneObject& node, Vec3 target, float seconds, EEase ease = EEase::OutQuad);
	static TweenId RotateLocal(SceneObject& node, Quat target, float seconds, EEase ease = EEase::OutQuad);
	static bool IsRunning(Scene& scene, TweenId id);
};

/// The per-scene list of running tweens (added on first use).
class TweenSystem : public SceneSystem
{
public:
	explicit TweenSystem(Scene& scene) : m_scene(&scene) {}
	void AfterPhysics(float interpolationAlpha) override;

private:
	friend class Tween;
	struct Running
	{
		TweenId id;
		Ref<SceneObject> node;
		bool rotation;
		Vec3 fromPosition, toPosition;
		Quat fromRotation, toRotation;
		float seconds;
		float elapsed = 0.0f;
		EEase ease;
	};
	TweenId Add(Running tween);
	Scene* m_scene;
	std::vector<Running> m_tweens;
	TweenId m_nextId = 1;
};

} // namespace eng
