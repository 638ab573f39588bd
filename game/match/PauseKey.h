#pragma once

#include "eng/Component.h"

namespace eng
{
class ComponentRegistry;
} // namespace eng

namespace Rukkus
{

/// Escape opens the match's pause screen, and closes it again; so does the
/// touch controls' pause button, which writes the player's snapshot (in
/// touch mode nothing else does, so the key and the button never both count).
class PauseKey : public eng::Component
{
public:
	/// Makes the component known to the scene loader with the fields scene data may set.
	static void Register(eng::ComponentRegistry& registry);

	void OnUpdate() override;
};

} // namespace Rukkus
