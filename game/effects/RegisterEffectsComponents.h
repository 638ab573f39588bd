#pragma once

namespace eng
{
class ComponentRegistry;
}

namespace Rukkus
{

/// Makes the fighter's sound player and the emitter cleaner known to the
/// scene loader, and the fighter hub's reference to the sound player.
void RegisterEffectsComponents(eng::ComponentRegistry& registry);

} // namespace Rukkus
