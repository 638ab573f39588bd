#include "motion/RegisterMotionComponents.h"

#include "body/RK_Dependencies.h"
#include "motion/RK_Procedural.h"

#include "eng/ComponentRegistry.h"
#include "eng/SceneObject.h"

namespace Rukkus
{

void RegisterMotionComponents(eng::ComponentRegistry& registry) { RK_Procedural::Register(registry); }

} // namespace Rukkus
