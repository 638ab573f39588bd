/*
 * Registers the shield together with its collider field, then the glove component by name alone,
 * with no fields chained on.
 */
#include "control/RegisterAttackComponents.h"

#include "control/GloveTwister.h"
#include "control/ShieldObject.h"

#include "eng/ComponentRegistry.h"

namespace Rukkus
{

void RegisterAttackComponents(eng::ComponentRegistry& registry)
{
	ShieldObject::Register(registry);
	registry.Register<GloveTwister>("GloveTwister");
}

} // namespace Rukkus
