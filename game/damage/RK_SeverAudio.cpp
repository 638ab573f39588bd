#include "damage/RK_SeverAudio.h"

#include "effects/RK_Sound.h"

#include "eng/SceneObject.h"

namespace Rukkus
{

void RK_SeverAudio::OnStart()
{
	RK_Sound* sound = soundPlayer.Get();
	if (sound == nullptr || !sound->soundSource)
		return;
	sound->soundToPlay = RK_Sound::PickClip(sound->dismemberSounds);
	sound->soundPoint = GetSceneObject().GetPosition();
	sound->PlayAudio();
}

} // namespace Rukkus
