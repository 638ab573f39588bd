#pragma once

#include "eng/Component.h"
#include "eng/Object.h"

#include <cstdint>

namespace eng
{
class ComponentRegistry;
} // namespace eng

namespace Rukkus
{

class CharacterStatsManager;
class ShopManager;

/// Sits on the button of one shop item: pressing it chooses the item. Its
/// mark shows while the item is the stored choice of its kind.
class ChoosenWep : public eng::Component
{
public:
	/// Makes the component known to the scene loader with the fields scene
	/// data may set and the operations its controls may call.
	static void Register(eng::ComponentRegistry& registry);

	/// Index of the item in its list.
	int32_t pos = 0;
	/// The shop; the shared one unless scene data names one.
	eng::Ref<ShopManager> gameManager;
	/// Shown while the item is the stored choice.
	eng::Ref<eng::SceneObject> markedGo;
	/// A weapon's button (else a shield's).
	bool isWeapon = false;
	/// The profile; the shared one unless scene data names one.
	eng::Ref<CharacterStatsManager> chapterStats;

	/// Wires the button on this object and shows the mark of a stored choice.
	void OnCreate() override;

	/// Chooses this item through the shop and marks it.
	void ChangeWeapon();

private:
	void ShowMark();
};

} // namespace Rukkus
