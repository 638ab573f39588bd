#include "menus/MusicManager.h"

#include "profile/SettingValueManager.h"

#include "eng/ComponentRegistry.h"
#include "eng/Scene.h"
#include "eng/SceneObject.h"
#include "eng/SoundEmitter.h"

namespace Rukkus
{

void MusicManager::OnStart()
{
	GetScene().KeepAlive(GetSceneObject().GetRoot());
	// The menu applies the stored volume too, but the first scene already
	// plays: a player who turned the music off must not hear it meanwhile.
	if (eng::SoundEmitter* music = GetComponent<eng::SoundEmitter>())
		if (SettingValueManager* settings = SettingValueManager::GetInstance())
			music->volume = settings->GetCurrentMusicVolume();
}

void MusicManager::Register(eng::ComponentRegistry& registry) { registry.Register<MusicManager>("MusicManager"); }

} // namespace Rukkus
