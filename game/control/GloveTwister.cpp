/*
 * Registers the marker by name alone, since it carries no data.
 */
#include "control/GloveTwister.h"

#include "eng/ComponentRegistry.h"

namespace Rukkus
{

void GloveTwister::Register(eng::ComponentRegistry& registry) { registry.Register<GloveTwister>("GloveTwister"); }

} // namespace Rukkus
