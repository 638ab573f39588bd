/*
 * Saves graphics quality and volumes through the current preferences store, with fallbacks in the
 * getters, and keeps its scene tree alive across scene changes.
 */
#include "profile/SettingValueManager.h"

#include "eng/ComponentRegistry.h"
#include "eng/PreferencesStore.h"
#include "eng/Scene.h"
#include "eng/SceneObject.h"

namespace Rukkus
{

namespace
{

eng::PreferencesStore& Store() { return eng::PreferencesStore::Current(); }

} // namespace

void SettingValueManager::OnStart()
{
	// Only a top-level tree can outlive its scene.
	eng::SceneObject& top = GetSceneObject().GetRoot();
	// Everything under the same root survives along with this component.
	GetScene().KeepAlive(top);
}

int SettingValueManager::GetCurrentGraphics() const { return Store().GetInt(SELECTEDGRAPHICSKEY, 0); }
void SettingValueManager::SetCurrentGraphics(int val) { Store().SetInt(SELECTEDGRAPHICSKEY, val); }
float SettingValueManager::GetCurrentMusicVolume() const { return Store().GetFloat(CURRENTVOLUMEMUSIC, 1.0f); }
// Stored as given, so the caller keeps it within 0 to 1.
void SettingValueManager::SetCurrentMusicVolume(float val) { Store().SetFloat(CURRENTVOLUMEMUSIC, val); }
float SettingValueManager::GetCurrentSFXVolume() const { return Store().GetFloat(CURRENTVOLUMESFX, 1.0f); }
void SettingValueManager::SetCurrentSFXVolume(float val) { Store().SetFloat(CURRENTVOLUMESFX, val); }

void SettingValueManager::Register(eng::ComponentRegistry& registry)
{
	// No fields are listed because the keys are compile-time constants.
	registry.Register<SettingValueManager>("SettingValueManager");
}

} // namespace Rukkus
