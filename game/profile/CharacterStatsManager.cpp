/*
 * Keeps progress, equipment and fighting statistics in the current preferences store, under
 * constant keys shared by each getter and its setter. The getter supplies the fallback for an
 * entry that was never written, so the fresh-profile values live in the getters and need no setup
 * step. Setters pass their value on without a range check, which leaves valid indices and amounts
 * to the caller. Item unlocks use the same store, but the caller names the key.
 */
#include "profile/CharacterStatsManager.h"

#include "eng/PreferencesStore.h"

namespace Rukkus
{

namespace
{

eng::PreferencesStore& Store() { return eng::PreferencesStore::Current(); }

} // namespace

// The statistics from here to GetResist are floats, so they must be read and written through the
// float calls of the store.
float CharacterStatsManager::GetPunchDamage() const { return Store().GetFloat(PUNCHDAMAGEKEY, 0.0f); }
void CharacterStatsManager::SetPunchDamage(float val) { Store().SetFloat(PUNCHDAMAGEKEY, val); }
float CharacterStatsManager::GetKickDamage() const { return Store().GetFloat(KICKDAMAGEKEY, 0.0f); }
void CharacterStatsManager::SetKickDamage(float val) { Store().SetFloat(KICKDAMAGEKEY, val); }
float CharacterStatsManager::GetPunchForce() const { return Store().GetFloat(PUNCHFORCEKEY, 0.0f); }
void CharacterStatsManager::SetPunchForce(float val) { Store().SetFloat(PUNCHFORCEKEY, val); }
float CharacterStatsManager::GetKickForce() const { return Store().GetFloat(KICKFORCEKEY, 0.0f); }
void CharacterStatsManager::SetKickForce(float val) { Store().SetFloat(KICKFORCEKEY, val); }
// An unsaved value and a saved 0 both read as 0, so a caller cannot tell them apart.
float CharacterStatsManager::GetHP() const { return Store().GetFloat(HPKEY, 0.0f); }
void CharacterStatsManager::SetHP(float val) { Store().SetFloat(HPKEY, val); }
float CharacterStatsManager::GetResist() const { return Store().GetFloat(RESISTANCEKEY, 0.0f); }
void CharacterStatsManager::SetResist(float val) { Store().SetFloat(RESISTANCEKEY, val); }
int CharacterStatsManager::GetCurrentLevel() const { return Store().GetInt(CURRENTLEVELKEY, cFirstLevel); }
void CharacterStatsManager::SetCurrentLevel(int val) { Store().SetInt(CURRENTLEVELKEY, val); }
// Waves fall back to 0 while levels fall back to 1, so a fresh profile reads level 1, wave 0.
int CharacterStatsManager::GetCurrentWave() const { return Store().GetInt(CURRENTWAVEKEY, 0); }
void CharacterStatsManager::SetCurrentWave(int val) { Store().SetInt(CURRENTWAVEKEY, val); }
int CharacterStatsManager::GetSelectedSkin() const { return Store().GetInt(CHOOSENSKIN, 0); }
void CharacterStatsManager::SetSelectedSkin(int val) { Store().SetInt(CHOOSENSKIN, val); }
int CharacterStatsManager::GetSelectedColor() const { return Store().GetInt(CHOOSENCOLORKEY, 0); }
void CharacterStatsManager::SetSelectedColor(int val) { Store().SetInt(CHOOSENCOLORKEY, val); }
int CharacterStatsManager::GetLeftShoulder() const { return Store().GetInt(CHOOSENLEFTSHOULDER, 0); }
void CharacterStatsManager::SetLeftShoulder(int val) { Store().SetInt(CHOOSENLEFTSHOULDER, val); }
int CharacterStatsManager::GetRightShoulder() const { return Store().GetInt(CHOOSENRIGHTSHOULDER, 0); }
void CharacterStatsManager::SetRightShoulder(int val) { Store().SetInt(CHOOSENRIGHTSHOULDER, val); }
int CharacterStatsManager::GetLeftKnee() const { return Store().GetInt(CHOOSENLEFTKNEE, 0); }
void CharacterStatsManager::SetLeftKnee(int val) { Store().SetInt(CHOOSENLEFTKNEE, val); }
int CharacterStatsManager::GetRightKnee() const { return Store().GetInt(CHOOSENRIGHTKNEE, 0); }
void CharacterStatsManager::SetRightKnee(int val) { Store().SetInt(CHOOSENRIGHTKNEE, val); }
int CharacterStatsManager::GetHeadArmor() const { return Store().GetInt(CHOOSENHEADARMOR, 0); }
void CharacterStatsManager::SetHeadArmor(int val) { Store().SetInt(CHOOSENHEADARMOR, val); }
// Here 0 is an index like any other, so a fresh profile selects the first weapon, whereas 0 for an
// armour piece means none.
int CharacterStatsManager::GetChoosenWeapon() const { return Store().GetInt(CHOOSENWEAPON, 0); }
void CharacterStatsManager::SetChoosenWeapon(int val) { Store().SetInt(CHOOSENWEAPON, val); }
int CharacterStatsManager::GetChoosenShield() const { return Store().GetInt(CHOOSENSHIELD, 0); }
void CharacterStatsManager::SetChoosenShield(int val) { Store().SetInt(CHOOSENSHIELD, val); }
int CharacterStatsManager::GetOwnedMoney() const { return Store().GetInt(OWNEDMONEYKEY, cStartingGold); }
// Replaces the total instead of adding to it: to charge 500 on a fresh profile, read 3000 and
// write 2500.
void CharacterStatsManager::SetOwnedMoney(int val) { Store().SetInt(OWNEDMONEYKEY, val); }
int CharacterStatsManager::GetItemUnlock(std::string_view key) const { return Store().GetInt(key, 0); }
// The key goes to the store unchanged, so an item key must differ from the constants above: one
// equal to OWNEDMONEYKEY would replace the gold with the flag.
void CharacterStatsManager::SetItemUnlock(std::string_view key, int val) { Store().SetInt(key, val); }

} // namespace Rukkus
