#include "props/RegisterPropsComponents.h"

#include "body/RK_Dependencies.h"
#include "props/RK_DemoManager.h"

#include "eng/ComponentRegistry.h"

namespace Rukkus
{

void RegisterPropsComponents(eng::ComponentRegistry& registry) { RK_DemoManager::Register(registry); }

} // namespace Rukkus
