#include "props/RegisterPropsComponents.h"

#include "props/RK_DemoManager.h"

namespace Rukkus
{

void RegisterPropsComponents(eng::ComponentRegistry& registry) { RK_DemoManager::Register(registry); }

} // namespace Rukkus
