#pragma once

#include "menus/Costume.h"

#include "eng/Component.h"

namespace eng
{
class ComponentRegistry;
} // namespace eng

namespace Rukkus
{

/// Dresses the player's fighter from the profile at its first frame: the
/// stored skin, the five stored armour pieces and the stored shield, so that
/// the look chosen in the menu is the look fought with.
class LoadPlayerCostum : public eng::Component, public Costume
{
public:
	/// Makes the component known to the scene loader with the fields scene
	/// data may set and the operations its controls may call.
	static void Register(eng::ComponentRegistry& registry);

	/// The fighter's shields, listed like the shop's shields; no empty entry.
	Pieces shields;
	/// The profile; the shared one unless scene data names one.
	eng::Ref<CharacterStatsManager> characterStatsManager;

	void OnStart() override;

	/// Dresses the model with every stored choice: skin and armour, then
	/// exactly one shield.
	void SetCurrentCharacter();
};

} // namespace Rukkus
