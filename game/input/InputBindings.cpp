/*
 * Turns bindings text and stored codes into a table of controls per action, then answers held,
 * pressed and stick queries from it. Load checks the file and hands its text to Parse; Parse,
 * ApplyStored and Bind each build a separate mapping, have Problem judge it and only then pass it
 * to Take, so a refusal leaves the table in force untouched. ApplyStored lays the player's choices
 * over the current mapping, so it belongs after Load, which would replace them.
 */
#include "input/InputBindings.h"

#include "eng/PreferencesStore.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace Rukkus
{

namespace
{

using Json = nlohmann::json;
using eng::EKey;

/// Keys the game keeps for itself, whatever the bindings say.
struct ReservedKey
{
	EKey key;
	std::string_view use;
};
constexpr ReservedKey cReserved[] = {
    {EKey::F2, "saves a screenshot"},
    {EKey::F3, "shows the frame time"},
    {EKey::F11, "switches fullscreen"},
};

// A bindings file is a page of text; anything bigger is not one.
constexpr std::uintmax_t cMaxFileBytes = 64 * 1024;

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

std::optional<EAction> ActionFromName(std::string_view name)
{
	for (const ActionSpec& spec : cActions)
		if (spec.name == name)
			return spec.action;
	return std::nullopt;
}

std::string ActionNames()
{
	std::string names;
	for (const ActionSpec& spec : cActions)
		names += (names.empty() ? "" : ", ") + std::string(spec.name);
	return names;
}

// Rescales what lies beyond the dead zone and keeps the stick's direction. With a dead zone of
// 0.2, a length of 0.6 gives (0.6 - 0.2) / (1 - 0.2) = 0.5. The cap at 1 matters for diagonals,
// where two axes together can exceed length 1.
eng::Vec2 WithoutDeadZone(eng::Vec2 stick, float deadZone)
{
	const float length = stick.Length();
	if (length <= deadZone || length <= 0.0f)
		return {};
	return stick * (std::min(1.0f, (length - deadZone) / (1.0f - deadZone)) / length);
}

} // namespace

// m_keys has no initializer in the class, so an action needs a row in cActions to get a key here.
InputBindings::InputBindings()
{
	for (const ActionSpec& spec : cActions)
	{
		m_keys[Index(spec.action)] = spec.key;
		m_pads[Index(spec.action)] = spec.pad;
	}
}

const InputBindings& InputBindings::Of(const eng::Scene& scene)
{
	static const InputBindings defaults;
	const InputBindings* installed = scene.GetSystem<InputBindings>();
	return installed != nullptr ? *installed : defaults;
}

// Taking its own mapping changes no control but sends the pause button to input at once. The
// pointer is kept and not owned, so input has to outlive later changes.
void InputBindings::Serve(eng::Input& input)
{
	m_served = &input;
	Take(*this);
}

// Copies the controls only; m_served and the stick settings stay as they are. Nothing is checked
// here, so the mapping has to be sound already.
void InputBindings::Take(const InputBindings& sound)
{
	m_keys = sound.m_keys;
	m_pads = sound.m_pads;
	if (m_served != nullptr)
		m_served->SetStandIn(EKey::Escape, Pad(EAction::Pause));
}

bool InputBindings::Load(const std::string& path, std::string& outError)
{
	std::error_code error;
	if (!std::filesystem::is_regular_file(path, error))
	{
		outError = path + ": cannot open the file";
		return false;
	}
	// On failure file_size returns the largest uintmax_t, so a size that cannot be read is refused
	// here too.
	if (std::filesystem::file_size(path, error) > cMaxFileBytes)
	{
		outError = path + ": too big for a bindings file";
		return false;
	}
	std::ifstream file(path);
	std::ostringstream text;
	text << file.rdbuf();
	// A failed open shows up on file. An empty file sets the fail bit on text instead, so it
	// passes here and Parse refuses it as not a JSON object.
	if (!file)
	{
		outError = path + ": cannot read the file";
		return false;
	}
	return Parse(text.str(), path, outError);
}

bool InputBindings::Parse(std::string_view text, std::string_view file, std::string& outError)
{
	const auto fail = [&](const std::string& problem)
	{
		outError = std::string(file) + ": " + problem;
		return false;
	};
	// The last two arguments turn exceptions off and let comments through; a syntax error then
	// yields a discarded value.
	const Json document = Json::parse(text, nullptr, false, true);
	if (document.is_discarded() || !document.is_object())
		return fail("not a JSON object");

	// Starts from the defaults, so stick settings the text leaves out get default values, not the
	// current ones. Pads are cleared, so an unlisted pad button means none, and hasKey keeps a
	// default key from hiding a missing entry.
	InputBindings read;
	read.m_pads.fill(std::nullopt);
	std::array<bool, static_cast<size_t>(EAction::Count)> hasKey{};
	for (const auto& [section, entries] : document.items())
	{
		if (section != "keys" && section != "pad" && section != "sticks")
			return fail("unexpected entry " + Quoted(section) + " (keys, pad and sticks are known)");
		if (!entries.is_object())
			return fail(Quoted(section) + " is not an object");
		if (section == "sticks")
		{
			for (const auto& [name, value] : entries.items())
			{
				// The type tests come before the comparisons and get, so a value of the wrong kind
				// ends in the error below. The 0.9 limit keeps the divisor 1 - deadZone in
				// WithoutDeadZone above zero.
				if (name == "move" && value.is_string() && (value == "LeftStick" || value == "RightStick"))
					read.m_moveOnLeft = value == "LeftStick";
				else if (name == "deadZone" && value.is_number() && value >= 0.0 && value <= 0.9)
					read.m_deadZone = value.get<float>();
				else if (name == "lookSpeed" && value.is_number() && value > 0.0 && value <= 100.0)
					read.m_lookSpeed = value.get<float>();
				else
					return fail("sticks: bad " + Quoted(name) +
					            " (move is LeftStick or RightStick, deadZone 0 to 0.9, lookSpeed above 0 to 100)");
			}
			continue;
		}
		const bool pad = section == "pad";
		for (const auto& [name, value] : entries.items())
		{
			const std::string where = section + ": " + Quoted(name) + ": ";
			const std::optional<EAction> action = ActionFromName(name);
			if (!action)
				return fail(section + ": unknown action " + Quoted(name) + " (the actions are " + ActionNames() + ")");
			if (pad && value.is_null())
				continue;
			if (!value.is_string())
				return fail(where + "expected the name of a " + (pad ? "pad button or null" : "key"));
			const std::string control = value.get<std::string>();
			const std::optional<EKey> key = eng::KeyFromName(control);
			if (!key)
				return fail(where + "unknown " + (pad ? "pad button " : "key ") + Quoted(control));
			if (eng::IsPadButton(*key) != pad)
				return fail(where + Quoted(control) +
				            (pad ? " is not a pad button" : " is a pad button: it goes under \"pad\""));
			if (pad)
				read.m_pads[Index(*action)] = *key;
			else
			{
				read.m_keys[Index(*action)] = *key;
				hasKey[Index(*action)] = true;
			}
		}
	}
	for (const ActionSpec& spec : cActions)
		if (!hasKey[Index(spec.action)])
			return fail("keys: " + Quoted(spec.name) + " has no key");
	if (const std::string problem = read.Problem(); !problem.empty())
		return fail(problem);
	Take(read);
	m_moveOnLeft = read.m_moveOnLeft;
	m_deadZone = read.m_deadZone;
	m_lookSpeed = read.m_lookSpeed;
	return true;
}

bool InputBindings::ApplyStored(const eng::PreferencesStore& prefs, std::string& outError)
{
	// All stored choices go in before Problem runs, so two actions that swapped keys pass, though
	// either change alone would clash.
	InputBindings changed = *this;
	for (const ActionSpec& spec : cActions)
		for (const bool pad : {false, true})
		{
			const std::string key = PrefsKey(spec.action, pad);
			if (!prefs.HasKey(key))
				continue;
			const int code = prefs.GetInt(key, cNoControl);
			const std::optional<EKey> control = ControlFromCode(code);
			// Code 0 matches no control, because ControlCode never returns it, so it fits a pad
			// slot as none and is refused for a key.
			const bool fits = control ? eng::IsPadButton(*control) == pad : pad && code == cNoControl;
			if (!fits)
			{
				outError = "the stored " + std::string(pad ? "pad button" : "key") + " of " + Quoted(spec.name) +
				           " is not one this game knows";
				return false;
			}
			if (pad)
				changed.m_pads[Index(spec.action)] = control;
			else
				changed.m_keys[Index(spec.action)] = *control;
		}
	if (const std::string problem = changed.Problem(); !problem.empty())
	{
		outError = "the stored controls do not fit together: " + problem;
		return false;
	}
	Take(changed);
	return true;
}

// A control another action holds is refused, not taken from it, so swapping two keys needs a free
// key in between. Preferences are written last, so a refused choice is never stored.
bool InputBindings::Bind(EAction action, bool pad, std::optional<EKey> control, eng::PreferencesStore& prefs,
                         std::string& outError)
{
	if (!pad && !control)
	{
		outError = "every action needs a key";
		return false;
	}
	if (control && eng::IsPadButton(*control) != pad)
	{
		outError = Quoted(eng::KeyName(*control)) + (pad ? " is not a pad button" : " is a pad button");
		return false;
	}
	InputBindings changed = *this;
	if (pad)
		changed.m_pads[Index(action)] = control;
	else
		changed.m_keys[Index(action)] = *control;
	if (const std::string problem = changed.Problem(); !problem.empty())
	{
		outError = problem;
		return false;
	}
	Take(changed);
	prefs.SetInt(PrefsKey(action, pad), control ? ControlCode(*control) : cNoControl);
	return true;
}

void InputBindings::ForgetStored(const InputBindings& defaults, eng::PreferencesStore& prefs)
{
	for (const ActionSpec& spec : cActions)
		for (const bool pad : {false, true})
			prefs.DeleteKey(PrefsKey(spec.action, pad));
	Take(defaults);
}

bool InputBindings::IsHeld(EAction action, const eng::Input& input) const
{
	const std::optional<EKey> pad = Pad(action);
	return input.GetKey(Key(action)) || (pad && input.GetKey(*pad));
}

bool InputBindings::WentDown(EAction action, const eng::Input& input) const
{
	const std::optional<EKey> pad = Pad(action);
	return input.GetKeyDown(Key(action)) || (pad && input.GetKeyDown(*pad));
}

eng::Vec2 InputBindings::MoveStick(const eng::Input& input) const
{
	const bool left = m_moveOnLeft;
	return WithoutDeadZone({input.GetPadAxis(left ? eng::EPadAxis::LeftX : eng::EPadAxis::RightX),
	                        input.GetPadAxis(left ? eng::EPadAxis::LeftY : eng::EPadAxis::RightY)},
	                       m_deadZone);
}

eng::Vec2 InputBindings::LookPixels(const eng::Input& input) const
{
	// With a lookSpeed of 10, a rescaled stick length of 0.5 adds 5 pixels to the mouse's motion.
	return input.GetMouseDelta() + LookStick(input) * m_lookSpeed;
}

eng::Vec2 InputBindings::LookStick(const eng::Input& input) const
{
	const bool left = !m_moveOnLeft;
	return WithoutDeadZone({input.GetPadAxis(left ? eng::EPadAxis::LeftX : eng::EPadAxis::RightX),
	                        input.GetPadAxis(left ? eng::EPadAxis::LeftY : eng::EPadAxis::RightY)},
	                       m_deadZone);
}

// The code depends on the name alone, so renaming a key makes its stored codes unknown to
// ControlFromCode. A hash of 0 becomes 1, as 0 is taken by cNoControl.
int InputBindings::ControlCode(EKey control)
{
	// 32-bit FNV-1a of the name, case folded as names are read.
	uint32_t hash = 2166136261u;
	for (const char c : eng::KeyName(control))
		hash = (hash ^ static_cast<unsigned char>(std::tolower(static_cast<unsigned char>(c)))) * 16777619u;
	return hash == static_cast<uint32_t>(cNoControl) ? 1 : static_cast<int>(hash);
}

// Hashes the key names in turn until one matches, as a hash cannot be turned back; should two
// names share a code, the one earlier in EKey wins.
std::optional<EKey> InputBindings::ControlFromCode(int code)
{
	for (size_t i = 0; i < static_cast<size_t>(EKey::Count); ++i)
		if (ControlCode(static_cast<EKey>(i)) == code)
			return static_cast<EKey>(i);
	return std::nullopt;
}

std::string InputBindings::PrefsKey(EAction action, bool pad)
{
	std::string key = pad ? "BINDPAD" : "BINDKEY";
	for (const char c : Spec(action).name)
		key += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
	return key;
}

// One table holds the first owner of each control, for keys and pad buttons alike; a second action
// using that control finds the entry, and both are named. Empty pad slots are skipped, so several
// actions may have none.
std::string InputBindings::Problem() const
{
	std::array<std::optional<EAction>, static_cast<size_t>(EKey::Count)> owner{};
	for (const ActionSpec& spec : cActions)
		for (const std::optional<EKey> control : {std::optional(Key(spec.action)), Pad(spec.action)})
		{
			if (!control)
				continue;
			const std::string name = Quoted(eng::KeyName(*control));
			for (const ReservedKey& reserved : cReserved)
				if (reserved.key == *control)
					return name + " is kept for the game: it " + std::string(reserved.use);
			std::optional<EAction>& first = owner[static_cast<size_t>(*control)];
			if (first)
				return name + " is bound to both " + std::string(Spec(*first).name) + " and " + std::string(spec.name);
			first = spec.action;
		}
	return {};
}

} // namespace Rukkus
