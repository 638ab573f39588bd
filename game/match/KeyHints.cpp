/*
 * Rebuilds one line of text every frame from the current key bindings and from what the player's
 * fighter holds, and writes it to the Label on the same object. OnUpdate looks up the label, the
 * fighter and its input mode; Compose turns bindings and hands into text without touching the
 * scene. Nothing is kept between frames, so a new binding or a dropped weapon shows at the next
 * update.
 */
#include "match/KeyHints.h"

#include "body/RK_Dependencies.h"
#include "input/InputBindings.h"
#include "input/RK_Inputs.h"

#include "eng/ComponentRegistry.h"
#include "eng/Input.h"
#include "eng/Scene.h"
#include "eng/SceneObject.h"
#include "eng/UiControls.h"

#include <array>
#include <utility>

namespace Rukkus
{

namespace
{

/// A control as the hint names it: short, as keyboards label their keys.
std::string Shown(eng::EKey key)
{
	// Left and right variants share one label. A key that is not in this table keeps the engine's
	// own name.
	static constexpr std::array<std::pair<std::string_view, std::string_view>, 10> cShort{{
	    {"LeftShift", "Shift"},
	    {"RightShift", "Shift"},
	    {"LeftCtrl", "Ctrl"},
	    {"RightCtrl", "Ctrl"},
	    {"LeftAlt", "Alt"},
	    {"RightAlt", "Alt"},
	    {"Escape", "Esc"},
	    {"MouseLeft", "Left mouse"},
	    {"MouseRight", "Right mouse"},
	    {"MouseMiddle", "Middle mouse"},
	}};
	const std::string_view name = eng::KeyName(key);
	for (const auto& [full, shown] : cShort)
		if (name == full)
			return std::string(shown);
	return std::string(name);
}

} // namespace

std::string KeyHints::Compose(const InputBindings& bindings, const HeldHands& hands)
{
	auto key = [&](EAction action) { return Shown(bindings.Key(action)); };
	std::string line;
	auto hint = [&](const std::string& keys, std::string_view what)
	{
		// The gap goes before each hint but the first, so the line neither starts nor ends with
		// spaces.
		if (!line.empty())
			line += "   ";
		line += keys + " " + std::string(what);
	};
	// The four movement keys run together without a gap: W, A, S and D give "WASD move".
	hint(key(EAction::Forward) + key(EAction::Left) + key(EAction::Backward) + key(EAction::Right), "move");
	hint(key(EAction::Run), "run");
	hint(key(EAction::Jump), "jump");
	// A gun in each hand gives two of these hints, the right hand's first; a hand without a gun
	// adds none.
	for (const auto& [gun, reach] :
	     {std::pair{hands.gunRight, EAction::ReachRight}, {hands.gunLeft, EAction::ReachLeft}})
		if (gun)
			hint("hold " + key(reach), "aim and fire");
	hint(key(EAction::Punch), hands.weapon ? "swing" : "punch");
	hint(key(EAction::Guard), "guard");
	if (!hands.weapon)
		hint(key(EAction::KickLeft) + "/" + key(EAction::KickRight), "kick");
	// The equip key drops what the right hand holds before it picks up.
	if (hands.weaponRight)
		hint(key(EAction::Equip), "drop");
	else if (hands.pickup)
		hint(key(EAction::Equip), "pick up");
	hint(key(EAction::Pause), "pause");
	return line;
}

void KeyHints::OnUpdate()
{
	eng::Label* label = GetSceneObject().GetComponent<eng::Label>();
	const eng::SceneObject* player = GetScene().FindWithTag("Player");
	const RK_Dependencies* fighter = player != nullptr ? player->GetComponent<RK_Dependencies>() : nullptr;
	// Only a missing label ends the update. Without a fighter the line is still written, for a
	// default HeldHands.
	if (label == nullptr)
		return;
	// On the touch controls the keys do nothing, and the buttons name
	// themselves (the line would also run under the bottom-right ones).
	const RK_Inputs* inputs = fighter != nullptr ? fighter->inputs.Get() : nullptr;
	if (inputs != nullptr && inputs->isMobileMode)
		label->text.clear();
	else
		label->text =
		    Compose(InputBindings::Of(GetScene()), fighter != nullptr ? HeldHands::Of(*fighter) : HeldHands{});
}

void KeyHints::Register(eng::ComponentRegistry& registry) { registry.Register<KeyHints>("KeyHints"); }

} // namespace Rukkus
