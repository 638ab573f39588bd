/*
 * Ties the hub's references to the names scene data uses and finds the hub from anywhere in a
 * fighter's tree.
 */
#include "RK_Dependencies.h"

#include "body/RK_Player.h"
#include "body/RK_State.h"
#include "camera/RK_Camera.h"
#include "control/RK_Controller.h"
#include "damage/RK_Dismemberment.h"
#include "damage/RK_Health.h"
#include "effects/RK_OutOfBounds.h"
#include "effects/RK_Sound.h"
#include "input/RK_Inputs.h"
#include "motion/RK_Procedural.h"
#include "weapons/RK_Weapons.h"

#include "eng/ComponentRegistry.h"
#include "eng/SceneObject.h"

namespace Rukkus
{

// Climbs to the root first, so a weapon held in the tree finds its holder's hub. The result is
// null when the root carries no hub, so callers must check it.
RK_Dependencies* RK_Dependencies::Of(eng::SceneObject& part) { return part.GetRoot().GetComponent<RK_Dependencies>(); }

void RK_Dependencies::Register(eng::ComponentRegistry& registry)
{
	using D = RK_Dependencies;
	// These strings are the keys in scene data; renaming one means changing the data too.
	registry.Register<D>("RK_Dependencies")
	    .Field("inputs", &D::inputs)
	    .Field("state", &D::state)
	    .Field("player", &D::player)
	    .Field("procedural", &D::procedural)
	    .Field("controller", &D::controller)
	    .Field("health", &D::health)
	    .Field("dismember", &D::dismember)
	    .Field("weapons", &D::weapons)
	    .Field("playerCamera", &D::playerCamera)
	    .Field("outOfBound", &D::outOfBound)
	    .Field("sound", &D::sound);
}

} // namespace Rukkus
