#pragma once

#include "input/InputActions.h"

#include "eng/Input.h"
#include "eng/Math.h"
#include "eng/Scene.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace eng
{
class PreferencesStore;
}

namespace Rukkus
{

/// Which controls set which actions of the player's fighter: a key or mouse
/// button for every action, a pad button for most, and the two sticks.
///
/// The defaults live in data (input/Bindings.json); the player's changes are
/// kept in the preferences store as BINDKEY<ACTION> and BINDPAD<ACTION> (a
/// control's code, 0 for no pad button). A mapping is only ever taken whole
/// and sound: no control on two actions, a key for every action, no key the
/// game keeps for itself; anything else is refused with a one-line reason
/// and the mapping in force stays, so no action is ever left without a
/// control.
///
/// Installed as a scene service: every RK_Inputs of the scene samples through
/// it, and a scene without one plays with the built-in defaults.
class InputBindings : public eng::SceneSystem
{
public:
	/// The control codes the pad slot uses for "none".
	static constexpr int cNoControl = 0;

	/// The built-in defaults, the same as the shipped bindings file.
	InputBindings();

	/// The bindings of the scene, or the built-in defaults.
	static const InputBindings& Of(const eng::Scene& scene);

	/// Keeps input told, now and after every change, that the pause action's
	/// pad button (Start by default) stands in for Escape: whatever answers
	/// to Escape answers to the pad too.
	void Serve(eng::Input& input);

	/// Reads a bindings file whole; false with "file: reason" and nothing
	/// changed when it is not sound.
	bool Load(const std::string& path, std::string& outError);
	bool Parse(std::string_view text, std::string_view file, std::string& outError);
	/// Takes the player's stored changes over this mapping; false with the
	/// reason and nothing changed when they do not make a sound mapping.
	bool ApplyStored(const eng::PreferencesStore& prefs, std::string& outError);

	/// Binds a key to an action, or a pad button (or none) when pad is true,
	/// and stores the choice at once; false with the reason and nothing
	/// changed when the mapping would not be sound. For a settings screen.
	bool Bind(EAction action, bool pad, std::optional<eng::EKey> control, eng::PreferencesStore& prefs,
	          std::string& outError);
	/// Forgets the player's changes: back to the mapping given (the file's).
	void ForgetStored(const InputBindings& defaults, eng::PreferencesStore& prefs);

	eng::EKey Key(EAction action) const { return m_keys[Index(action)]; }
	std::optional<eng::EKey> Pad(EAction action) const { return m_pads[Index(action)]; }
	/// The action's key or pad button is held this frame.
	bool IsHeld(EAction action, const eng::Input& input) const;
	/// The action's key or pad button went down this frame (for readers of a
	/// control outside the snapshot, such as a pause screen's).
	bool WentDown(EAction action, const eng::Input& input) const;

	/// The move and look sticks' positions this frame, with the dead zone
	/// taken out: zero inside it, then rising from 0 to 1 at full tilt.
	eng::Vec2 MoveStick(const eng::Input& input) const;
	eng::Vec2 LookStick(const eng::Input& input) const;
	/// Pointer pixels this frame for looking about: the mouse's motion and
	/// the look stick's, which stands in for it (lookSpeed pixels a frame at
	/// full tilt).
	eng::Vec2 LookPixels(const eng::Input& input) const;

	/// A control's code in the preferences store: stable across versions of
	/// the game, whatever keys they add (a hash of the control's name).
	static int ControlCode(eng::EKey control);
	static std::optional<eng::EKey> ControlFromCode(int code);
	/// "BINDKEYJUMP", "BINDPADJUMP".
	static std::string PrefsKey(EAction action, bool pad);

private:
	static constexpr size_t Index(EAction action) { return static_cast<size_t>(action); }
	/// "" when sound, else the first reason it is not.
	std::string Problem() const;
	/// Takes a sound mapping's controls and tells the input served.
	void Take(const InputBindings& sound);

	eng::Input* m_served = nullptr;
	std::array<eng::EKey, static_cast<size_t>(EAction::Count)> m_keys;
	std::array<std::optional<eng::EKey>, static_cast<size_t>(EAction::Count)> m_pads;
	/// The left stick moves and the right one looks, unless swapped.
	bool m_moveOnLeft = true;
	/// Fraction of the stick's travel that counts as centred, default 0.2.
	float m_deadZone = 0.2f;
	/// Default 10: a full right stick turns the fighter about 165 degrees a
	/// second and the orbit camera about 120.
	float m_lookSpeed = 10.0f;
};

} // namespace Rukkus
