#pragma once

#include "eng/Object.h"
#include "eng/UiPanel.h"

namespace Rukkus
{

/// Shows or hides a panel of the scene data; a panel that is not there is
/// skipped, and whatever else the operation does still happens.
inline void ShowPanel(const eng::Ref<eng::Panel>& panel, bool show)
{
	if (eng::Panel* target = panel.Get())
		target->Show(show);
}

} // namespace Rukkus
