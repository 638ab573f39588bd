#include "input/RegisterTouchComponents.h"

#include "input/MobileRig.h"
#include "input/Touchfield.h"

#include "eng/ComponentRegistry.h"
#include "eng/SceneObject.h"

namespace Rukkus
{

void RegisterTouchComponents(eng::ComponentRegistry& registry)
{
	using R = MobileRig;
	registry.Register<R>("MobileRig")
	    .Field("joystick", &R::joystick)
	    .Field("grabButton", &R::grabButton)
	    .Field("punchLeftButton", &R::punchLeftButton)
	    .Field("punchRightButton", &R::punchRightButton)
	    .Field("kickLeftButton", &R::kickLeftButton)
	    .Field("kickRightButton", &R::kickRightButton)
	    .Field("jumpButton", &R::jumpButton)
	    .Field("touchfield", &R::touchfield)
	    .Field("DeathUI", &R::DeathUI);
	registry.Register<Touchfield>("Touchfield").Inherits<eng::DragArea>();
}

} // namespace Rukkus
