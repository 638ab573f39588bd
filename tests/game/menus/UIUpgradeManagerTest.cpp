// The armour screen over a small model: three skins on two skin meshes, and
// slots of different lengths (the head with an empty entry and three pieces,
// the right knee with three pieces too, the others with two). Every step
// shows at once, is stored at once and wraps round at both ends.

#include "menus/UIUpgradeManager.h"

#include "GameRegistry.h"
#include "profile/CharacterStatsManager.h"

#include "eng/MeshRenderer.h"
#include "eng/PreferencesStore.h"
#include "eng/SceneObject.h"
#include "eng/UiControls.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using Rukkus::CharacterStatsManager;
using Rukkus::UIUpgradeManager;
using Mode = UIUpgradeManager::Mode;

struct SlotCase
{
	Mode mode;
	const char* key;
	const char* prefix;
	int length;
};

const SlotCase cSlots[] = {
    {Mode::leftShoulder, CharacterStatsManager::CHOOSENLEFTSHOULDER, "LeftShoulder", 3},
    {Mode::rightShoulder, CharacterStatsManager::CHOOSENRIGHTSHOULDER, "RightShoulder", 3},
    {Mode::leftKnee, CharacterStatsManager::CHOOSENLEFTKNEE, "LeftKnee", 3},
    {Mode::rightKnee, CharacterStatsManager::CHOOSENRIGHTKNEE, "RightKnee", 4},
    {Mode::headArmor, CharacterStatsManager::CHOOSENHEADARMOR, "Head", 4},
};

/// A slot's list: null for the empty entry 0, then Model/<prefix>1 and on.
std::string Pieces(const SlotCase& slot, std::string& children)
{
	std::string list = "[null";
	for (int i = 1; i < slot.length; ++i)
	{
		const std::string name = std::string(slot.prefix) + std::to_string(i);
		list += R"(, "Model/)" + name + "\"";
		children += R"(, {"name": ")" + name + R"(", "active": false})";
	}
	return list + "]";
}

std::string Scene()
{
	std::string children = R"({"name": "Body", "components": [{"type": "MeshRenderer"}]},
		{"name": "Arms", "components": [{"type": "MeshRenderer"}]})";
	std::string slots;
	const char* fields[] = {"leftShoulder", "rightShoulder", "leftKnee", "rightKnee", "headArmor"};
	for (size_t i = 0; i < std::size(cSlots); ++i)
		slots += std::string(", \"") + fields[i] + "\": " + Pieces(cSlots[i], children);
	return R"({"objects": [
		{"name": "Model", "children": [)" +
	       children + R"(]},
		{"name": "Ui", "components": [{"type": "UiCanvas"}], "children": [
			{"name": "Next", "components": [{"type": "Button"}]}, {"name": "Prev", "components": [{"type": "Button"}]},
			{"name": "Slot", "components": [{"type": "Label"}]}, {"name": "Choice", "components": [{"type": "Label"}]}]},
		{"name": "Managers", "components": [{"type": "UIUpgradeManager",
			"nextButton": "Ui/Next", "prevButton": "Ui/Prev", "txtSlot": "Ui/Slot", "txtChoice": "Ui/Choice",
			"skinMesh": ["Model/Body", "Model/Arms"],
			"skinMaterial": [{"name": "Skin0"}, {"name": "Skin1"}, {"name": "Skin2"}])" +
	       slots + "}]}]}";
}

class ArmourScreen : public ::testing::Test
{
protected:
	/// The screen over the profile as it stands, its first frame run.
	void Open()
	{
		ASSERT_TRUE(fixture.LoadSceneText(Scene())) << fixture.GetError();
		fixture.Step();
	}
	UIUpgradeManager& Screen() { return *UIUpgradeManager::GetInstance(); }
	/// Selects a slot as the menu does, reloading the counter.
	void Select(Mode mode)
	{
		Screen().mode = mode;
		Screen().UpdateCharacterLook();
	}
	void Press(const char* button)
	{
		fixture.Get<eng::Button>(std::string("Ui/") + button)
		    ->OnPointerClick(std::make_shared<eng::PointerEventData>());
	}
	/// The index of the one piece shown, 0 for none, -1 for more than one.
	int PieceOnShow(const SlotCase& slot)
	{
		int shown = 0;
		for (int i = 1; i < slot.length; ++i)
			if (fixture.Find("Model/" + std::string(slot.prefix) + std::to_string(i))->IsActiveSelf())
				shown = shown == 0 ? i : -1;
		return shown;
	}
	std::string Skin(const char* mesh)
	{
		return fixture.Get<eng::MeshRenderer>(std::string("Model/") + mesh)->material->name;
	}
	std::string Text(const char* label) { return fixture.Get<eng::Label>(std::string("Ui/") + label)->text; }

	eng::PreferencesStore store;
	CharacterStatsManager profile;
	support::SceneFixture fixture{gametest::GameRegistry(), RK_DATA_DIR};
};

TEST_F(ArmourScreen, AFreshProfileShowsSkinZeroAndNoPiece)
{
	Open();
	EXPECT_EQ(Skin("Body"), "Skin0");
	EXPECT_EQ(Skin("Arms"), "Skin0");
	for (const SlotCase& slot : cSlots)
		EXPECT_EQ(PieceOnShow(slot), 0) << slot.prefix;
	EXPECT_EQ(Text("Slot"), "OUTFIT");
	EXPECT_EQ(Text("Choice"), "SKIN0");
}

// From the last piece next shows no piece and stores 0; back from 0 shows
// the last piece and stores it. No other slot moves.
TEST_F(ArmourScreen, EverySlotWrapsRoundBothWaysAndStoresEachStep)
{
	for (const SlotCase& slot : cSlots)
	{
		SCOPED_TRACE(slot.prefix);
		store.DeleteAll();
		const int last = slot.length - 1;
		store.SetInt(slot.key, last);
		Open();
		EXPECT_EQ(PieceOnShow(slot), last);
		Select(slot.mode);
		EXPECT_NE(Text("Choice").find(std::to_string(last)), std::string::npos) << "named after the piece";
		Press("Next");
		EXPECT_EQ(PieceOnShow(slot), 0);
		EXPECT_EQ(store.GetInt(slot.key, -1), 0);
		EXPECT_EQ(Text("Choice"), "NONE");
		Press("Prev");
		EXPECT_EQ(PieceOnShow(slot), last);
		EXPECT_EQ(store.GetInt(slot.key, -1), last);
		for (const SlotCase& other : cSlots)
			if (&other != &slot)
			{
				EXPECT_EQ(PieceOnShow(other), 0) << other.prefix;
				EXPECT_FALSE(store.HasKey(other.key)) << other.prefix;
			}
	}
}

// Left knee stored 1: next shows piece 2 of the left knee and stores it; the
// right knee and both shoulders keep their pieces and their stored values.
TEST_F(ArmourScreen, SteppingOneKneeLeavesTheOtherSlotsAlone)
{
	profile.SetLeftKnee(1);
	profile.SetRightKnee(3);
	profile.SetLeftShoulder(2);
	profile.SetRightShoulder(1);
	Open();
	Select(Mode::leftKnee);
	Press("Next");
	EXPECT_EQ(PieceOnShow(cSlots[2]), 2);
	EXPECT_EQ(profile.GetLeftKnee(), 2);
	EXPECT_EQ(PieceOnShow(cSlots[3]), 3);
	EXPECT_EQ(PieceOnShow(cSlots[0]), 2);
	EXPECT_EQ(PieceOnShow(cSlots[1]), 1);
	EXPECT_EQ(profile.GetRightKnee(), 3);
	EXPECT_EQ(profile.GetLeftShoulder(), 2);
	EXPECT_EQ(profile.GetRightShoulder(), 1);
	EXPECT_EQ(Text("Slot"), "LEFT KNEE");
}

// Three skins, stored 2: next puts skin 0 on every skin mesh and stores 0.
TEST_F(ArmourScreen, TheSkinWrapsOnEverySkinMesh)
{
	profile.SetSelectedSkin(2);
	Open();
	EXPECT_EQ(Skin("Body"), "Skin2");
	Select(Mode::skin);
	Press("Next");
	EXPECT_EQ(Skin("Body"), "Skin0");
	EXPECT_EQ(Skin("Arms"), "Skin0");
	EXPECT_EQ(profile.GetSelectedSkin(), 0);
}

// One counter serves every slot: without reloading it, the first step in a
// new slot starts from the index last shown in the previous one, wrapped by
// the new slot's length, and stores only what it shows.
TEST_F(ArmourScreen, ANewSlotSelectedWithoutReloadingStepsOnFromTheSharedCounter)
{
	Open();
	Select(Mode::leftShoulder);
	Press("Next");
	Press("Next");
	ASSERT_EQ(profile.GetLeftShoulder(), 2);

	Screen().mode = Mode::rightKnee; // four entries
	Press("Next");
	EXPECT_EQ(profile.GetRightKnee(), 3);
	EXPECT_EQ(PieceOnShow(cSlots[3]), 3);

	Screen().mode = Mode::leftKnee; // three entries: 3 + 1 starts again
	Press("Next");
	EXPECT_EQ(profile.GetLeftKnee(), 0);

	// Back from beyond a short slot's end goes to its last entry: a stored
	// choice is always one of the slot's entries.
	Screen().mode = Mode::rightKnee;
	Press("Next");                       // 1
	Press("Next");                       // 2
	Press("Next");                       // 3
	Screen().mode = Mode::rightShoulder; // three entries
	Press("Prev");
	EXPECT_EQ(profile.GetRightShoulder(), 2);
	EXPECT_EQ(PieceOnShow(cSlots[1]), 2);
}

// A damaged or hand-edited profile may store an index outside a slot's list:
// it stands for the first entry, so the model shows no piece and the first
// skin, and stepping starts from there.
TEST_F(ArmourScreen, AStoredIndexOutsideItsListStandsForTheFirstEntry)
{
	profile.SetHeadArmor(7);
	profile.SetLeftShoulder(-2);
	profile.SetSelectedSkin(5);
	Open();
	EXPECT_EQ(PieceOnShow(cSlots[4]), 0);
	EXPECT_EQ(PieceOnShow(cSlots[0]), 0);
	EXPECT_EQ(Skin("Body"), "Skin0");
	Select(Mode::headArmor);
	EXPECT_EQ(Screen().counter, 0);
	Press("Next");
	EXPECT_EQ(profile.GetHeadArmor(), 1);
	EXPECT_EQ(PieceOnShow(cSlots[4]), 1);
}

} // namespace
