#pragma once

#include "eng/Component.h"
#include "eng/Object.h"

#include <cstdint>
#include <string>

namespace eng
{
class ComponentRegistry;
class Label;
} // namespace eng

namespace Rukkus
{

class CharacterStatsManager;
class ChoosenWep;
class ShopManager;

/// Sits on the lock overlay of one shop item, whose own button buys the item.
/// The item's unlock flag lives in the profile under PERFNAME: 1 once bought,
/// 0 while locked. While the item is locked its overlay shows the price and
/// the item's button is switched off, so a locked item cannot be chosen. The
/// first item of each list is always unlocked.
class ItemLock : public eng::Component
{
public:
	/// Makes the component known to the scene loader with the fields scene
	/// data may set and the operations its controls may call.
	static void Register(eng::ComponentRegistry& registry);

	/// Name of the item's unlock key in the profile; each item has its own.
	std::string PERFNAME;
	/// Price in gold.
	int32_t cost = 10000;
	/// The lock overlay, shown while the item is locked.
	eng::Ref<eng::SceneObject> lockGo;
	/// Shows the price.
	eng::Ref<eng::Label> txtCost;
	/// The shop that sells; the shared one unless scene data names one.
	eng::Ref<ShopManager> shopManager;
	/// The item's button; unless scene data names one, the first found under
	/// the lock's parent (the parent included).
	eng::Ref<ChoosenWep> choosenWep;
	/// The profile; the shared one unless scene data names one.
	eng::Ref<CharacterStatsManager> chapterStats;

	void OnStart() override;

	/// Buys the item when the gold owned covers its price. Buying unlocks the
	/// item; it does not choose it.
	void UnlockWeapon();
	/// Shows the lock state: the overlay while locked, the item's button
	/// switched on once unlocked.
	void CheckLock();
	void SetIsUnlocked(int val);
	bool GetIsUnlocked();

private:
	CharacterStatsManager& Profile();
};

} // namespace Rukkus
