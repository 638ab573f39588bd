/*
 * Picks a dismember clip when its object first becomes active and plays it there.
 */
#include "damage/RK_SeverAudio.h"

#include "effects/RK_Sound.h"

#include "eng/ComponentRegistry.h"
#include "eng/SceneObject.h"

namespace Rukkus
{

void RK_SeverAudio::OnStart()
{
	RK_Sound* sound = soundPlayer.Get();
	if (sound == nullptr || !sound->soundSource)
		return;
	// Clip and point are stored on the player first, since PlayAudio takes no arguments.
	sound->soundToPlay = RK_Sound::PickClip(sound->dismemberSounds);
	sound->soundPoint = GetSceneObject().GetPosition();
	sound->PlayAudio();
}

void RK_SeverAudio::Register(eng::ComponentRegistry& registry)
{
	registry.Register<RK_SeverAudio>("RK_SeverAudio").Field("soundPlayer", &RK_SeverAudio::soundPlayer);
}

} // namespace Rukkus
