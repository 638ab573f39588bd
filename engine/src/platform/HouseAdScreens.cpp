/*
 * Builds the widgets of the house ads: banner, interstitial, rewarded video and consent popup.
 * Each builder puts its objects under the slot it is given and returns a Screen with references to
 * the parts that HouseAds later drives. Nothing here reacts to clicks or time; button callbacks,
 * countdown text and the waking of the close button come from HouseAds. Positions are offsets from
 * an anchor, where y grows upwards and {0, 1} is the top left corner.
 */
#include "platform/HouseAdScreens.h"

#include "eng/Scene.h"
#include "eng/UiControls.h"
#include "eng/UiPanel.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace eng::house
{

namespace
{

// House ads are light on the game's dark panels, so they read as ads.
constexpr Color cPaper{0.98f, 0.96f, 0.9f, 1.0f};
constexpr Color cInk{0.1f, 0.11f, 0.18f, 1.0f};
constexpr Color cDim{0.75f, 0.77f, 0.85f, 1.0f};
constexpr Color cNone{0.0f, 0.0f, 0.0f, 0.0f};
constexpr Color cDecline{0.36f, 0.38f, 0.46f, 1.0f};

/// An element on a new child object: its pivot is its anchor, so anchored
/// to an edge it lies along that edge.
template <class T> T& Add(SceneObject& parent, const char* name, Vec2 position, Vec2 size, Vec2 anchor = {0.5f, 0.5f})
{
	SceneObject& object = parent.GetScene().CreateObject(name, &parent);
	T& element = object.AddComponent<T>();
	element.anchor = anchor;
	element.pivot = anchor;
	element.position = position;
	element.size = size;
	return element;
}

Label& Text(SceneObject& parent, const char* name, const std::string& text, float fontSize, Vec2 position, Color color,
            float width = 860.0f)
{
	// The box is a little taller than the letters: a font size of 60 gives a height of 84.
	auto& label = Add<Label>(parent, name, position, {width, fontSize * 1.4f});
	label.text = text;
	label.fontSize = fontSize;
	label.color = color;
	return label;
}

/// A panel over the whole screen that takes every pointer.
Panel& Backdrop(SceneObject& slot, const char* name, Color fill)
{
	// Size and position stay zero because stretch makes the panel fill its parent.
	auto& panel = Add<Panel>(slot, name, {}, {});
	panel.stretch = true;
	panel.background = fill;
	panel.borderWidth = 0.0f;
	panel.rounding = 0.0f;
	return panel;
}

Panel& Window(SceneObject& parent, Vec2 size) { return Add<Panel>(parent, "Window", {}, size); }

/// The small mark every ad carries.
void AdTag(SceneObject& parent, Color color)
{
	// Anchored to the top left corner, so the offset moves the tag 14 units right and 8 down into
	// the ad.
	auto& tag = Add<Label>(parent, "Tag", {14.0f, -8.0f}, {60.0f, 30.0f}, {0.0f, 1.0f});
	tag.text = "AD";
	tag.fontSize = 22.0f;
	tag.color = color;
	tag.align = {0.0f, 0.5f};
}

std::string Upper(std::string text)
{
	// toupper takes an int that must fit an unsigned char. Where char is signed, a byte above 0x7f
	// would arrive negative without the inner cast, which is undefined.
	for (char& c : text)
		c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
	return text;
}

} // namespace

std::string SecondsLeft(const char* what, float seconds)
{
	// A clock summed from frame times lands a hair short of a whole second.
	const float whole = std::ceil(std::max(seconds - cClockSlack, 0.0f));
	// With 2.00005 seconds left the slack gives 1.99995, which rounds up to 2; without it the text
	// would say 3. A negative rest is held at 0.
	return std::string(what) + " IN " + std::to_string(static_cast<int>(whole));
}

Screen BuildBanner(SceneObject& slot, const HouseCreative& ad, EBannerPosition position)
{
	// A standard banner is 320 x 50 points on a phone; twice that on the
	// 720-pixel reference screen.
	const Vec2 edge = position == EBannerPosition::Top ? Vec2{0.5f, 1.0f} : Vec2{0.5f, 0.0f};
	// The anchor is the middle of the chosen screen edge and also the pivot, so the banner lies
	// inside the screen against that edge.
	auto& banner = Add<Panel>(slot, "Banner", {}, {640.0f, 100.0f}, edge);
	banner.background = cPaper;
	banner.border = UiPalette::cAccent;
	banner.rounding = 0.0f;
	SceneObject& object = banner.GetSceneObject();
	AdTag(object, UiPalette::cButton);
	Text(object, "Headline", ad.headline, 36.0f, {0.0f, 16.0f}, cInk, 600.0f);
	Text(object, "Line", ad.line, 22.0f, {0.0f, -24.0f}, cInk, 600.0f);
	Screen screen;
	screen.root = object;
	return screen;
}

Screen BuildInterstitial(SceneObject& slot, const HouseCreative& ad)
{
	Panel& page = Backdrop(slot, "Interstitial", {0.06f, 0.07f, 0.12f, 1.0f});
	SceneObject& object = page.GetSceneObject();
	AdTag(object, UiPalette::cAccent);
	Text(object, "Headline", ad.headline, 96.0f, {0.0f, 80.0f}, UiPalette::cAccent, 1200.0f);
	Text(object, "Line", ad.line, 36.0f, {0.0f, -20.0f}, UiPalette::cText, 1200.0f);
	Text(object, "Hint", "Close the ad to play on.", 26.0f, {0.0f, -90.0f}, cDim, 1200.0f);
	// The close button sleeps under a panel until the ad may be closed.
	auto& gate = Add<Panel>(object, "CloseGate", {-24.0f, -24.0f}, {240.0f, 64.0f}, {1.0f, 1.0f});
	// The gate has no fill and no border, so the button inside it is all that shows. It starts
	// asleep, and HouseAds::Update wakes it once the ad has run long enough.
	gate.background = cNone;
	gate.borderWidth = 0.0f;
	gate.interactable = false;
	auto& close = Add<Button>(gate.GetSceneObject(), "Close", {}, {});
	// Fills the gate, so the 240 x 64 size is set in one place. The text is left unset here, as
	// HouseAds::Update writes it.
	close.stretch = true;
	close.fontSize = 28.0f;
	Screen screen;
	screen.root = object;
	screen.close = close;
	// countdown stays empty, and from that HouseAds::StartFullScreen knows that this ad pays no
	// reward.
	screen.closeGate = gate;
	return screen;
}

Screen BuildRewarded(SceneObject& slot, const HouseCreative& ad)
{
	Panel& backdrop = Backdrop(slot, "Rewarded", {0.0f, 0.0f, 0.0f, 0.72f});
	SceneObject& window = Window(backdrop.GetSceneObject(), {860.0f, 460.0f}).GetSceneObject();
	AdTag(window, UiPalette::cAccent);
	Text(window, "Title", "REWARD VIDEO", 40.0f, {0.0f, 170.0f}, UiPalette::cAccent);
	Text(window, "Headline", ad.headline, 60.0f, {0.0f, 90.0f}, UiPalette::cText);
	Text(window, "Line", ad.line, 28.0f, {0.0f, 30.0f}, UiPalette::cText);
	// Starts empty, since HouseAds::Update writes the seconds left. The reference must reach the
	// Screen, because its presence marks the ad as rewarded.
	Label& countdown = Text(window, "Countdown", "", 34.0f, {0.0f, -40.0f}, UiPalette::cText);
	auto& progress = Add<FilledImage>(window, "Progress", {0.0f, -90.0f}, {640.0f, 22.0f});
	progress.fillAmount = 0.0f;
	auto& close = Add<Button>(window, "Close", {0.0f, -165.0f}, {420.0f, 64.0f});
	// This button has no gate: it works from the first frame, and pressing it ends the video as
	// not watched.
	close.text = "CLOSE (NO REWARD)";
	close.fontSize = 28.0f;
	close.color = cDecline;
	Screen screen;
	screen.root = backdrop.GetSceneObject();
	screen.close = close;
	screen.countdown = countdown;
	screen.progress = progress;
	return screen;
}

Screen BuildConsent(SceneObject& slot, const std::string& gameName)
{
	Panel& backdrop = Backdrop(slot, "Consent", {0.0f, 0.0f, 0.0f, 0.6f});
	SceneObject& window = Window(backdrop.GetSceneObject(), {960.0f, 460.0f}).GetSceneObject();
	Text(window, "Title", "ADS IN " + Upper(gameName), 44.0f, {0.0f, 170.0f}, UiPalette::cAccent);
	// The sentence is broken into labels by hand, so a change of wording means checking that each
	// line still fits 920 units within the 960 wide window.
	Text(window, "Line1", gameName + " shows its own ads: a banner, a full-screen ad as a", 28.0f, {0.0f, 100.0f},
	     UiPalette::cText, 920.0f);
	Text(window, "Line2", "match starts, and a video you may choose to watch for a reward.", 28.0f, {0.0f, 60.0f},
	     UiPalette::cText, 920.0f);
	Text(window, "Line3", "May we show them? Your answer stays on this device.", 28.0f, {0.0f, 20.0f}, UiPalette::cText,
	     920.0f);
	Text(window, "Line4", "Declining turns every ad off, the reward video too.", 24.0f, {0.0f, -35.0f}, cDim, 920.0f);
	// Both buttons are 280 wide and centred 170 to either side, so they span -310 to -30 and 30 to
	// 310, with a gap of 60 between them.
	auto& accept = Add<Button>(window, "Accept", {-170.0f, -145.0f}, {280.0f, 72.0f});
	accept.text = "ACCEPT";
	auto& decline = Add<Button>(window, "Decline", {170.0f, -145.0f}, {280.0f, 72.0f});
	decline.text = "DECLINE";
	decline.color = cDecline;
	Screen screen;
	screen.root = backdrop.GetSceneObject();
	screen.accept = accept;
	screen.decline = decline;
	return screen;
}

} // namespace eng::house
