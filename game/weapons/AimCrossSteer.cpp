/*
 * Shifts a screen element by the pointer motion while its fighter shoots with either hand, then
 * pulls its centre back inside the screen. Both steps convert screen pixels into the element's own
 * units through the same scale.
 */
#include "weapons/AimCrossSteer.h"

#include "body/RK_Dependencies.h"
#include "input/RK_Inputs.h"
#include "weapons/RK_Weapons.h"

#include "eng/ComponentRegistry.h"
#include "eng/Screen.h"
#include "eng/UiSystem.h"

#include <algorithm>

namespace Rukkus
{

void AimCrossSteer::OnUpdate()
{
	eng::UiElement* cross = GetComponent<eng::UiElement>();
	const RK_Inputs* inputs = dependencies != nullptr ? dependencies->inputs.Get() : nullptr;
	const RK_Weapons* weapons = dependencies != nullptr ? dependencies->weapons.Get() : nullptr;
	if (cross == nullptr || inputs == nullptr || weapons == nullptr || inputs->keyLook_Input ||
	    !(weapons->shootingLeft || weapons->shootingRight))
		return;
	// The element's offset is in the canvas's reference pixels.
	const eng::Vec2 screen = eng::Screen::GetSize();
	// Screen pixels per reference pixel: a cross 100 high shown 200 high gives 2, so 10 pixels of
	// motion add 5 to position. The lower bounds prevent division by zero.
	const float scale = std::max(eng::UiSystem::Locate(*cross, screen).Size().y / std::max(cross->size.y, 1.0f), 1e-3f);
	cross->position = cross->position + inputs->mouse_Inputs * (sensitivity / scale);
	// Located again because the move above has changed the centre.
	const eng::Vec2 centre = eng::UiSystem::Locate(*cross, screen).Center();
	const eng::Vec2 inside{std::clamp(centre.x, 0.0f, screen.x), std::clamp(centre.y, 0.0f, screen.y)};
	cross->position = cross->position + (inside - centre) / scale;
}

void AimCrossSteer::Register(eng::ComponentRegistry& registry)
{
	registry.Register<AimCrossSteer>("AimCrossSteer")
	    .Field("dependencies", &AimCrossSteer::dependencies)
	    .Field("sensitivity", &AimCrossSteer::sensitivity);
}

} // namespace Rukkus
