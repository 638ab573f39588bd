#pragma once

#include "core/Singleton.h"

#include <cstdint>

namespace Rukkus
{

/// The armour screen of the menu: which slot of the menu fighter the player
/// is dressing. The menu selects the slot before it shows the screen.
class UIUpgradeManager : public Singleton<UIUpgradeManager>
{
public:
	/// A slot of the look, with the profile entry it is stored as.
	enum class Mode : int32_t
	{
		skin,          ///< CHOOSENSKIN
		leftShoulder,  ///< CHOOSENLEFTSHOULDER
		rightShoulder, ///< CHOOSENRIGHTSHOULDER
		leftKnee,      ///< CHOOSENLEFTKNEE
		rightKnee,     ///< CHOOSENRIGHTKNEE
		headArmor,     ///< CHOOSENHEADARMOR
	};

	/// The slot being edited.
	Mode mode = Mode::skin;
};

} // namespace Rukkus
