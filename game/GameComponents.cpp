/*
 * Passes one registry through the registration functions of the single classes and then of the
 * folders. The registry has to be filled before a scene is parsed with it: FighterCrowd, for
 * example, takes it as const and loads scene text that names CointainerManager as a component
 * type.
 */
#include "GameComponents.h"

#include "body/RK_Dependencies.h"
#include "body/RK_Player.h"
#include "body/RK_State.h"
#include "camera/RegisterCameraComponents.h"
#include "control/RegisterControlComponents.h"
#include "core/CointainerManager.h"
#include "damage/RegisterImpactComponents.h"
#include "effects/RegisterEffectsComponents.h"
#include "input/RK_Inputs.h"
#include "input/RegisterTouchComponents.h"
#include "match/RegisterMatchComponents.h"
#include "menus/RegisterMenuComponents.h"
#include "motion/RegisterMotionComponents.h"
#include "profile/RegisterProfileComponents.h"
#include "props/RegisterPropsComponents.h"
#include "weapons/RegisterWeaponComponents.h"

namespace Rukkus
{

void RegisterGameComponents(eng::ComponentRegistry& registry)
{
	// Each class registers its own fields beside it; a folder's Register
	// function lists the classes of that folder.
	CointainerManager::Register(registry);
	// The classes named singly here have no folder function to list them, so a new class beside
	// them needs its own line.
	RK_Dependencies::Register(registry);
	RK_Player::Register(registry);
	RK_State::Register(registry);
	RK_Inputs::Register(registry);
	RegisterTouchComponents(registry);
	RegisterMotionComponents(registry);
	RegisterControlComponents(registry);
	RegisterImpactComponents(registry);
	RegisterWeaponComponents(registry);
	RegisterCameraComponents(registry);
	RegisterProfileComponents(registry);
	RegisterMatchComponents(registry);
	RegisterMenuComponents(registry);
	RegisterPropsComponents(registry);
	RegisterEffectsComponents(registry);
}

} // namespace Rukkus
