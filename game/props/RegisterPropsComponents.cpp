#include "props/RegisterPropsComponents.h"

#include "body/RK_Dependencies.h"
#include "props/RK_DemoManager.h"

#include "eng/ComponentRegistry.h"

namespace Rukkus
{

void RegisterPropsComponents(eng::ComponentRegistry& registry)
{
	using D = RK_DemoManager;
	registry.Register<D>("RK_DemoManager")
	    .Field("dependencies", &D::dependencies)
	    .Field("canChangeMoveMode", &D::canChangeMoveMode)
	    .Field("canRestart", &D::canRestart)
	    .Field("canExitToMenu", &D::canExitToMenu);
}

} // namespace Rukkus
