#include "motion/RegisterMotionComponents.h"

#include "motion/RK_Procedural.h"

namespace Rukkus
{

void RegisterMotionComponents(eng::ComponentRegistry& registry) { RK_Procedural::Register(registry); }

} // namespace Rukkus
