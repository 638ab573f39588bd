#include "input/InputBindings.h"

#include "eng/Input.h"
#include "eng/PreferencesStore.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

namespace
{

using eng::EKey;
using Rukkus::EAction;
using Rukkus::InputBindings;

const std::string cShippedFile = std::string(RK_DATA_DIR) + "/input/Bindings.json";

std::string ShippedText()
{
	std::ifstream file(cShippedFile);
	std::ostringstream text;
	text << file.rdbuf();
	return text.str();
}

/// Whether two mappings bind every action alike.
bool SameControls(const InputBindings& a, const InputBindings& b)
{
	for (const Rukkus::ActionSpec& spec : Rukkus::cActions)
		if (a.Key(spec.action) != b.Key(spec.action) || a.Pad(spec.action) != b.Pad(spec.action))
			return false;
	return true;
}

TEST(InputBindings, TheShippedFileHoldsTheBuiltInDefaults)
{
	InputBindings file;
	std::string error;
	ASSERT_TRUE(file.Load(cShippedFile, error)) << error;
	EXPECT_TRUE(SameControls(file, InputBindings()));
	EXPECT_EQ(file.Key(EAction::Jump), EKey::Space);
	EXPECT_EQ(file.Pad(EAction::Punch), EKey::PadRightTrigger);
	EXPECT_EQ(file.Pad(EAction::Look), std::nullopt);
	EXPECT_EQ(file.Key(EAction::Camera), EKey::V);
}

// Each case spoils the shipped file in one way; the file is refused whole
// with one line naming it and the problem, and the mapping stays as it was.
TEST(InputBindings, AnUnsoundFileIsRefusedWithOneLineAndTheMappingStays)
{
	struct Case
	{
		const char* from;
		const char* to;
		const char* message;
	};
	const Case cases[] = {
	    {R"("jump": "Space")", R"("jump": "Spcae")", "keys: 'jump': unknown key 'Spcae'"},
	    {R"("jump": "Space")", R"("jump": "E")", "'E' is bound to both jump and punch"},
	    {R"("equip": "PadY")", R"("equip": "PadA")", "'PadA' is bound to both jump and equip"},
	    {R"("jump": "Space")", R"("jupm": "Space")", "keys: unknown action 'jupm' (the actions are reachLeft,"},
	    {R"("jump": "Space")", R"("jump": "PadA")", "keys: 'jump': 'PadA' is a pad button: it goes under \"pad\""},
	    {R"("jump": "PadA")", R"("jump": "Space")", "pad: 'jump': 'Space' is not a pad button"},
	    {R"("jump": "Space",)", "", "keys: 'jump' has no key"},
	    {R"("jump": "Space")", R"("jump": "F11")", "'F11' is kept for the game: it switches fullscreen"},
	    {R"("jump": "Space")", R"("jump": 5)", "keys: 'jump': expected the name of a key"},
	    {R"("keys": {)", R"("keyz": {)", "unexpected entry 'keyz'"},
	    {R"("deadZone": 0.2)", R"("deadZone": 2)", "sticks: bad 'deadZone'"},
	    {R"("run": "LeftShift",)", R"("run": "LeftShift")", "not a JSON object"},
	};
	const std::string shipped = ShippedText();
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.to);
		std::string text = shipped;
		const size_t at = text.find(c.from);
		ASSERT_NE(at, std::string::npos);
		text.replace(at, std::string(c.from).size(), c.to);

		InputBindings bindings;
		std::string error;
		EXPECT_FALSE(bindings.Parse(text, "Bindings.json", error));
		EXPECT_EQ(error.rfind("Bindings.json: ", 0), 0u) << error;
		EXPECT_NE(error.find(c.message), std::string::npos) << error;
		EXPECT_EQ(error.find('\n'), std::string::npos) << "one line: " << error;
		EXPECT_TRUE(SameControls(bindings, InputBindings()));
	}
}

// What the player changes is stored at once and taken over the file at the
// next start; a change that would leave the mapping unsound is refused and
// nothing is stored.
TEST(InputBindings, ChangesAreStoredAndComeBackAndUnsoundOnesAreRefused)
{
	eng::PreferencesStore prefs;
	InputBindings bindings;
	std::string error;
	ASSERT_TRUE(bindings.Bind(EAction::Jump, false, EKey::J, prefs, error)) << error;
	ASSERT_TRUE(bindings.Bind(EAction::Jump, true, std::nullopt, prefs, error)) << error;
	ASSERT_TRUE(bindings.Bind(EAction::Run, true, EKey::PadA, prefs, error)) << error;

	InputBindings restarted;
	ASSERT_TRUE(restarted.ApplyStored(prefs, error)) << error;
	EXPECT_EQ(restarted.Key(EAction::Jump), EKey::J);
	EXPECT_EQ(restarted.Pad(EAction::Jump), std::nullopt);
	EXPECT_EQ(restarted.Pad(EAction::Run), EKey::PadA);
	EXPECT_EQ(restarted.Key(EAction::Punch), EKey::E) << "what was not changed comes from the file";

	struct Refusal
	{
		EAction action;
		bool pad;
		std::optional<EKey> control;
		const char* message;
	};
	const Refusal refusals[] = {
	    {EAction::Punch, false, EKey::J, "'J' is bound to both jump and punch"},
	    {EAction::Punch, false, EKey::PadB, "'PadB' is a pad button"},
	    {EAction::Punch, true, EKey::Q, "'Q' is not a pad button"},
	    {EAction::Punch, false, std::nullopt, "every action needs a key"},
	    {EAction::Punch, false, EKey::F3, "'F3' is kept for the game: it shows the frame time"},
	};
	for (const Refusal& r : refusals)
	{
		SCOPED_TRACE(r.message);
		EXPECT_FALSE(restarted.Bind(r.action, r.pad, r.control, prefs, error));
		EXPECT_NE(error.find(r.message), std::string::npos) << error;
		EXPECT_EQ(restarted.Key(EAction::Punch), EKey::E);
		EXPECT_EQ(restarted.Pad(EAction::Punch), EKey::PadRightTrigger);
		EXPECT_FALSE(prefs.HasKey(InputBindings::PrefsKey(EAction::Punch, r.pad)));
	}

	restarted.ForgetStored(InputBindings(), prefs);
	EXPECT_TRUE(SameControls(restarted, InputBindings()));
	EXPECT_TRUE(prefs.GetEntries().empty());
}

// Stored choices that do not make a sound mapping (a key from nowhere, or
// two actions on one key once the file changed under them) are refused
// whole, and the file's mapping plays.
TEST(InputBindings, UnsoundStoredChoicesAreRefusedWhole)
{
	struct Case
	{
		const char* prefsKey;
		int value;
		const char* message;
	};
	const Case cases[] = {
	    {"BINDKEYJUMP", 12345, "the stored key of 'jump' is not one this game knows"},
	    {"BINDKEYJUMP", InputBindings::cNoControl, "the stored key of 'jump' is not one this game knows"},
	    {"BINDPADJUMP", InputBindings::ControlCode(EKey::W), "the stored pad button of 'jump'"},
	    {"BINDKEYPUNCH", InputBindings::ControlCode(EKey::Space),
	     "the stored controls do not fit together: 'Space' is bound to both jump and punch"},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.message);
		eng::PreferencesStore prefs;
		prefs.SetInt("BINDKEYKICKLEFT", InputBindings::ControlCode(EKey::K));
		prefs.SetInt(c.prefsKey, c.value);
		InputBindings bindings;
		std::string error;
		EXPECT_FALSE(bindings.ApplyStored(prefs, error));
		EXPECT_NE(error.find(c.message), std::string::npos) << error;
		EXPECT_TRUE(SameControls(bindings, InputBindings())) << "not even the sound change is taken";
	}
}

// Start does what Escape does (the pause screen reads Escape), and a new pad
// button for pause takes its place.
TEST(InputBindings, ThePauseButtonOfThePadStandsInForEscape)
{
	eng::Input input;
	InputBindings bindings;
	bindings.Serve(input);
	input.FeedKey(EKey::PadStart, true);
	input.BeginFrame();
	EXPECT_TRUE(input.GetKeyDown(EKey::Escape));
	input.FeedKey(EKey::PadStart, false);
	input.BeginFrame();

	eng::PreferencesStore prefs;
	std::string error;
	ASSERT_TRUE(bindings.Bind(EAction::Pause, true, EKey::PadLeft, prefs, error)) << error;
	input.FeedKey(EKey::PadStart, true);
	input.FeedKey(EKey::PadLeft, true);
	input.BeginFrame();
	EXPECT_TRUE(input.GetKeyDown(EKey::Escape));
	input.FeedKey(EKey::PadLeft, false);
	input.BeginFrame();
	EXPECT_FALSE(input.GetKey(EKey::Escape)) << "Start is an unbound button now";
}

// Stored codes must mean the same control in every later version, whatever
// keys it adds: they come from the names, never collide and are never "none".
TEST(InputBindings, EveryControlHasACodeOfItsOwn)
{
	std::set<int> codes;
	for (size_t i = 0; i < static_cast<size_t>(EKey::Count); ++i)
	{
		const auto key = static_cast<EKey>(i);
		const int code = InputBindings::ControlCode(key);
		EXPECT_NE(code, InputBindings::cNoControl);
		EXPECT_TRUE(codes.insert(code).second) << eng::KeyName(key);
		EXPECT_EQ(InputBindings::ControlFromCode(code), key);
	}
	EXPECT_EQ(InputBindings::ControlCode(EKey::Space), static_cast<int>(0x3553e285u)) << "the code of a name stays";
}

} // namespace
