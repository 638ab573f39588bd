#pragma once

#include "eng/Component.h"

namespace Rukkus
{

/// Escape opens the match's pause screen, and closes it again.
class PauseKey : public eng::Component
{
public:
	void OnUpdate() override;
};

} // namespace Rukkus
