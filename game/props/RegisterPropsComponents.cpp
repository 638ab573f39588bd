/*
 * Hands the registry to the static Register of one prop component after another, and each adds its
 * own name and fields. The order of the calls matters where one type builds on the fields of
 * another.
 */
#include "props/RegisterPropsComponents.h"

#include "props/PressButton.h"
#include "props/RK_Button_1.h"
#include "props/RK_Button_2.h"
#include "props/RK_Collectible.h"
#include "props/RK_Collectible_Dropper.h"
#include "props/RK_DemoManager.h"
#include "props/RK_Disc.h"
#include "props/RK_DrawRope.h"
#include "props/RK_Laser.h"
#include "props/RK_Menu.h"
#include "props/RK_MovingPlatform.h"
#include "props/RK_Score.h"
#include "props/RK_Trigger.h"
#include "props/RK_WindForce.h"
#include "props/Shuttle.h"
#include "props/SparkProp.h"
#include "props/Spinner.h"

namespace Rukkus
{

void RegisterPropsComponents(eng::ComponentRegistry& registry)
{
	RK_DemoManager::Register(registry);
	// Bases first: the kinds inherit their fields.
	PressButton::Register(registry);
	RK_Button_1::Register(registry);
	RK_Button_2::Register(registry);
	// A base like PressButton above: a type that inherits SparkProp's fields has to stay below
	// this line.
	SparkProp::Register(registry);
	RK_Laser::Register(registry);
	RK_Disc::Register(registry);
	RK_WindForce::Register(registry);
	RK_MovingPlatform::Register(registry);
	RK_Trigger::Register(registry);
	RK_DrawRope::Register(registry);
	RK_Collectible::Register(registry);
	RK_Collectible_Dropper::Register(registry);
	RK_Score::Register(registry);
	RK_Menu::Register(registry);
	Spinner::Register(registry);
	// Shuttle and Spinner take their fields straight from their own classes, so their place in the
	// order is free.
	Shuttle::Register(registry);
}

} // namespace Rukkus
