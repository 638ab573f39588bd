/*
 * Feeds scripted touches to a headless engine and checks how buttons, panels, toggles, sliders and
 * touch controls answer. A test adds elements through the fixture, steps once so that they are
 * laid out, then alternates touch changes with steps, because the UI handles input as frames run.
 * Results are read from the elements' state and from callbacks that capture the test's local
 * variables.
 */
#include "eng/Presentation.h"
#include "eng/UiControls.h"
#include "eng/UiPanel.h"
#include "eng/UiSystem.h"
#include "eng/UiTouch.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

using namespace eng;

namespace
{

/// A headless engine with the UI installed and a scripted pointer (the mouse
/// is finger 0, as on the desktop). Layouts use the 1280 x 720 default screen.
class UiPointer : public ::testing::Test
{
protected:
	UiPointer() { InstallPresentationSystems(t.GetEngine()); }

	// With the anchor at (0, 0), position runs from the bottom-left corner of the parent, or of
	// the screen, to the element's centre. A test can therefore click at the very numbers it
	// passed in, unless the element has a parent.
	template <class T> T& Add(const std::string& name, Vec2 centre, Vec2 size, SceneObject* parent = nullptr)
	{
		SceneObject& object = t.GetScene().CreateObject(name, parent);
		auto& element = object.AddComponent<T>();
		element.anchor = {0, 0};
		element.position = centre;
		element.size = size;
		return element;
	}
	void Down(Vec2 p)
	{
		// Press and release each get a frame of their own, so the UI sees the finger down before
		// it sees it lifted.
		t.GetInput().FeedTouch(0, p, true);
		t.Step();
	}
	void Up(Vec2 p)
	{
		t.GetInput().FeedTouch(0, p, false);
		t.Step();
	}
	void Click(Vec2 p)
	{
		Down(p);
		Up(p);
	}

	support::TestEngine t;
};

} // namespace

TEST_F(UiPointer, ButtonClicksOnlyWhenReleasedOverIt)
{
	auto& button = Add<Button>("Play", {640, 360}, {200, 60});
	int clicks = 0;
	button.onClick.push_back([&] { ++clicks; });
	t.Step();
	Click({650, 370});
	EXPECT_EQ(clicks, 1);
	// The button spans 540 to 740 across and 330 to 390 up, so x = 900 misses it, as does y = 600
	// further down.
	Click({900, 370}); // beside it
	EXPECT_EQ(clicks, 1);
	Down({640, 360});
	EXPECT_TRUE(button.IsPressed());
	Up({640, 600}); // dragged off before letting go
	EXPECT_FALSE(button.IsPressed());
	EXPECT_EQ(clicks, 1);

	button.interactable = false;
	Click({640, 360});
	EXPECT_EQ(clicks, 1) << "a button switched off takes no clicks";
	EXPECT_GT(button.GetEffectiveAlpha(), 0.0f) << "and stays in view";
}

TEST_F(UiPointer, PanelFlagsSwitchTogetherAndGateEverythingUnderIt)
{
	auto& panel = Add<Panel>("Pause", {640, 360}, {600, 400});
	auto& button = Add<Button>("Resume", {300, 200}, {200, 60}, &panel.GetSceneObject());
	int clicks = 0;
	button.onClick.push_back([&] { ++clicks; });
	// The child hangs from the panel's bottom-left corner: (340, 160) + (300, 200).
	const Vec2 onButton{640, 360};
	t.Step();
	Click(onButton);
	EXPECT_EQ(clicks, 1);

	panel.Show(false);
	EXPECT_EQ(panel.alpha, 0.0f);
	EXPECT_FALSE(panel.interactable);
	EXPECT_FALSE(panel.blocksPointer);
	Click(onButton);
	EXPECT_EQ(clicks, 1) << "a hidden panel's buttons cannot be pressed";
	// A null hit shows that the hidden panel does not catch the pointer itself either, so whatever
	// lies behind it could be reached.
	EXPECT_EQ(t.GetScene().GetSystem<UiSystem>()->HitTest(onButton), nullptr);

	panel.Show(true);
	Click(onButton);
	EXPECT_EQ(clicks, 2);
}

TEST_F(UiPointer, ShownPanelOnTopSwallowsPointersMeantForWhatLiesBelow)
{
	auto& below = Add<Button>("Punch", {640, 360}, {200, 60});
	int clicks = 0;
	below.onClick.push_back([&] { ++clicks; });
	// Added after the button and covering it wholly, the panel is the one that meets the pointer
	// first.
	auto& overlay = Add<Panel>("Win", {640, 360}, {800, 500});
	t.Step();
	Click({640, 360});
	EXPECT_EQ(clicks, 0);
	overlay.Show(false);
	Click({640, 360});
	EXPECT_EQ(clicks, 1);
}

TEST_F(UiPointer, TogglesFlipAndGroupedTogglesActAsRadioButtons)
{
	auto& low = Add<Toggle>("Low", {200, 300}, {150, 40});
	auto& medium = Add<Toggle>("Medium", {400, 300}, {150, 40});
	auto& single = Add<Toggle>("Music", {600, 300}, {150, 40});
	low.group = medium.group = "quality";
	low.isOn = true;
	std::vector<std::pair<std::string, bool>> changes;
	low.onValueChanged.push_back([&](bool on) { changes.emplace_back("low", on); });
	medium.onValueChanged.push_back([&](bool on) { changes.emplace_back("medium", on); });
	t.Step();
	Click({400, 300});
	EXPECT_TRUE(medium.isOn);
	EXPECT_FALSE(low.isOn);
	// The order matters here: the toggle losing the choice reports before the one gaining it.
	EXPECT_EQ(changes, (std::vector<std::pair<std::string, bool>>{{"low", false}, {"medium", true}}));
	Click({400, 300});
	EXPECT_TRUE(medium.isOn) << "clicking the chosen one keeps it chosen";
	Click({600, 300});
	EXPECT_TRUE(single.isOn);
	// This toggle has no group, so a second click switches it off, unlike the grouped one above.
	Click({600, 300});
	EXPECT_FALSE(single.isOn);
}

TEST_F(UiPointer, SliderFollowsThePointerAndClamps)
{
	auto& slider = Add<Slider>("Volume", {640, 360}, {440, 40});
	float reported = -1.0f;
	slider.onValueChanged.push_back([&](float v) { reported = v; });
	t.Step();
	// The track runs between the knob radii: 440 - 2 * 20 = 400 pixels from x = 440.
	Down({440, 360});
	EXPECT_NEAR(slider.value, 0.0f, 1e-4f);
	// The slider's left edge is 640 - 220 = 420 and the knob's radius 20, so the track starts at
	// 440. Then x = 740 gives (740 - 440) / 400 = 0.75; the change in y plays no part.
	t.GetInput().FeedTouch(0, {740, 365}, true);
	t.Step();
	EXPECT_NEAR(slider.value, 0.75f, 1e-3f);
	EXPECT_NEAR(reported, 0.75f, 1e-3f);
	// The press keeps the slider bound to this finger wherever it goes. Unclamped, the value would
	// be (1200 - 440) / 400 = 1.9.
	t.GetInput().FeedTouch(0, {1200, 100}, true); // far off the slider, still held
	t.Step();
	EXPECT_EQ(slider.value, 1.0f);
	Up({1200, 100});
}

TEST_F(UiPointer, TouchControlsReportHeldStateDirectionAndDragEvents)
{
	auto& jump = Add<VirtualButton>("Jump", {1100, 150}, {120, 120});
	auto& stick = Add<OnScreenJoystick>("Stick", {200, 200}, {200, 200});
	auto& area = Add<DragArea>("Look", {640, 500}, {600, 300});
	std::vector<std::string> events;
	// Positions and deltas are cut to whole pixels, so the event list can be compared as exact
	// text.
	area.onPointerDown = [&](const PointerEventRef& e)
	{ events.push_back("down " + std::to_string(int(e->position.x))); };
	area.onDrag = [&](const PointerEventRef& e) { events.push_back("drag " + std::to_string(int(e->delta.x))); };
	area.onPointerUp = [&](const PointerEventRef& e) { events.push_back("up " + std::to_string(int(e->position.x))); };
	t.Step();

	// Two fingers at once: one on the stick pushed fully right, one holding jump.
	t.GetInput().FeedTouch(1, {200, 200}, true);
	t.GetInput().FeedTouch(2, {1100, 150}, true);
	t.Step();
	// The finger goes 200 pixels from the centre of a stick only 100 pixels in half-width, yet the
	// direction stops at length 1.
	t.GetInput().FeedTouch(1, {400, 200}, true);
	t.Step();
	EXPECT_TRUE(jump.IsHeld());
	EXPECT_NEAR(stick.GetDirection().x, 1.0f, 1e-4f);
	EXPECT_NEAR(stick.GetDirection().y, 0.0f, 1e-4f);
	t.GetInput().FeedTouch(1, {400, 200}, false);
	t.GetInput().FeedTouch(2, {1100, 150}, false);
	t.Step();
	EXPECT_FALSE(jump.IsHeld());
	EXPECT_EQ(stick.GetDirection(), Vec2());

	Down({500, 500});
	t.GetInput().FeedTouch(0, {512, 500}, true);
	t.Step();
	t.Step(); // resting: no drag event
	Up({512, 500});
	EXPECT_EQ(events, (std::vector<std::string>{"down 500", "drag 12", "up 512"}));
}

TEST_F(UiPointer, ADestroyedElementLetsGoOfItsPointer)
{
	auto& button = Add<Button>("Close", {640, 360}, {200, 60});
	int clicks = 0;
	button.onClick.push_back([&] { ++clicks; });
	t.Step();
	Down({640, 360});
	t.GetScene().Destroy(button.GetSceneObject());
	// Finger 0 is still down during this step. The capture must go with the element, or the
	// release that follows would be meant for an object that no longer exists.
	t.Step();
	Up({640, 360});
	EXPECT_EQ(clicks, 0);
	EXPECT_FALSE(t.GetScene().GetSystem<UiSystem>()->IsPointerCaptured(0));
}
