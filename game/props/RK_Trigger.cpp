/*
 * Reacts once to rukkus reaching the trigger: it spawns confetti at the trigger's position,
 * destroys EndCollectable and plays endSound, skipping whichever of these is unset.
 */
#include "props/RK_Trigger.h"

#include "props/PropEffects.h"

#include "eng/Collider.h"
#include "eng/ComponentRegistry.h"
#include "eng/Scene.h"
#include "eng/SoundEmitter.h"

namespace Rukkus
{

void RK_Trigger::OnTriggerEnter(eng::Collider& other)
{
	// The collider must sit on the rukkus object itself; one on a child object does not count.
	if (reachedEnd || rukkus == nullptr || &other.GetSceneObject() != rukkus.Get())
		return;
	// Latches the trigger, so entering again repeats nothing.
	reachedEnd = true;
	SpawnPropEffect(GetScene(), confetti, GetSceneObject().GetPosition(), eng::Quat::Identity(),
	                particleContainer.Get());
	if (eng::SceneObject* prize = EndCollectable.Get())
		GetScene().Destroy(*prize);
	if (eng::SoundEmitter* sound = endSound.Get())
		sound->Play();
}

void RK_Trigger::Register(eng::ComponentRegistry& registry)
{
	using T = RK_Trigger;
	registry.Register<T>("RK_Trigger")
	    .Field("rukkus", &T::rukkus)
	    .Field("EndCollectable", &T::EndCollectable)
	    .Field("confetti", &T::confetti)
	    .Field("particleContainer", &T::particleContainer)
	    .Field("endSound", &T::endSound)
	    .Field("reachedEnd", &T::reachedEnd);
}

} // namespace Rukkus
