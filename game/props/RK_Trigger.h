#pragma once

#include "eng/Component.h"
#include "eng/FieldCodec.h"
#include "eng/Object.h"

namespace eng
{
class Collider;
class ComponentRegistry;
class SoundEmitter;
} // namespace eng

namespace Rukkus
{

/// The goal at the end of a course: the first time the player's fighter
/// reaches it, confetti flies, the prize on it goes and a sound plays.
class RK_Trigger : public eng::Component
{
public:
	/// The part of the player's fighter that has to reach the goal.
	eng::Ref<eng::SceneObject> rukkus;
	/// The prize waiting at the goal, taken when it is reached.
	eng::Ref<eng::SceneObject> EndCollectable;
	eng::TemplateRef confetti;
	eng::Ref<eng::SceneObject> particleContainer;
	eng::Ref<eng::SoundEmitter> endSound;
	bool reachedEnd = false;

	void OnTriggerEnter(eng::Collider& other) override;

	static void Register(eng::ComponentRegistry& registry);
};

} // namespace Rukkus
