#pragma once

#include "core/Singleton.h"

#include <string_view>

namespace Rukkus
{

/// The player's saved progress and equipment: gold, level, armour and skin
/// choices, chosen weapon and shield, and fighting statistics that no fight
/// reads yet. It keeps no state of its own: every call goes straight to the
/// preferences store, so any instance, or a fresh one, behaves the same, and
/// each value is saved the moment it is set.
class CharacterStatsManager : public Singleton<CharacterStatsManager>
{
public:
	static constexpr const char* PUNCHDAMAGEKEY = "PUNCHDAMAGEKEY";
	static constexpr const char* KICKDAMAGEKEY = "KICKDAMAGEKEY";
	static constexpr const char* PUNCHFORCEKEY = "PUNCHFORCEKEY";
	static constexpr const char* KICKFORCEKEY = "KICKFORCEKEY";
	static constexpr const char* HPKEY = "HPKEY";
	static constexpr const char* RESISTANCEKEY = "RESISTANCEKEY";
	static constexpr const char* CURRENTLEVELKEY = "CURRENTLEVELKEY";
	static constexpr const char* CURRENTWAVEKEY = "CURRENTWAVEKEY";
	static constexpr const char* CHOOSENSKIN = "CHOOSENSKIN";
	static constexpr const char* CHOOSENCOLORKEY = "CHOOSENCOLORKEY";
	static constexpr const char* CHOOSENLEFTSHOULDER = "CHOOSENLEFTSHOULDER";
	static constexpr const char* CHOOSENRIGHTSHOULDER = "CHOOSENRIGHTSHOULDER";
	static constexpr const char* CHOOSENLEFTKNEE = "CHOOSENLEFTKNEE";
	static constexpr const char* CHOOSENRIGHTKNEE = "CHOOSENRIGHTKNEE";
	static constexpr const char* CHOOSENHEADARMOR = "CHOOSENHEADARMOR";
	static constexpr const char* CHOOSENWEAPON = "CHOOSENWEAPON";
	static constexpr const char* CHOOSENSHIELD = "CHOOSENSHIELD";
	static constexpr const char* OWNEDMONEYKEY = "OWNEDMONEYKEY";

	/// What a fresh profile reads: 3000 gold and level 1; 0 for everything else.
	static constexpr int cStartingGold = 3000;
	static constexpr int cFirstLevel = 1;

	float GetPunchDamage() const;
	void SetPunchDamage(float val);
	float GetKickDamage() const;
	void SetKickDamage(float val);
	float GetPunchForce() const;
	void SetPunchForce(float val);
	float GetKickForce() const;
	void SetKickForce(float val);
	float GetHP() const;
	void SetHP(float val);
	float GetResist() const;
	void SetResist(float val);
	/// Level number of the next match.
	int GetCurrentLevel() const;
	void SetCurrentLevel(int val);
	int GetCurrentWave() const;
	void SetCurrentWave(int val);
	int GetSelectedSkin() const;
	void SetSelectedSkin(int val);
	/// The skin colour: the same entry as CharacterSaver's.
	int GetSelectedColor() const;
	void SetSelectedColor(int val);
	/// Armour pieces: 0 is no piece.
	int GetLeftShoulder() const;
	void SetLeftShoulder(int val);
	int GetRightShoulder() const;
	void SetRightShoulder(int val);
	int GetLeftKnee() const;
	void SetLeftKnee(int val);
	int GetRightKnee() const;
	void SetRightKnee(int val);
	int GetHeadArmor() const;
	void SetHeadArmor(int val);
	/// Index into the shop's weapon list and the fighter's weapon holder.
	int GetChoosenWeapon() const;
	void SetChoosenWeapon(int val);
	/// Index into the shop's shield list and the fighter's shields.
	int GetChoosenShield() const;
	void SetChoosenShield(int val);
	/// Gold owned.
	int GetOwnedMoney() const;
	void SetOwnedMoney(int val);
	/// A shop item's unlock flag under its own key (named by the scene data):
	/// 1 unlocked, 0 locked, 0 when never written.
	int GetItemUnlock(std::string_view key) const;
	void SetItemUnlock(std::string_view key, int val);
};

} // namespace Rukkus
