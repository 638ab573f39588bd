/*
 * Feeds raw key, mouse, touch and pad events into an input object and checks what each frame
 * reports, then covers key and axis names, the random generator and the layer names. Fed events
 * wait until BeginFrame turns them into the frame's state, so a check reads the frame begun last.
 * One test goes through the whole engine instead, where stepping the frame lets a component read
 * the keys. The random and layer tests stand apart from the input ones; the layer names are static
 * state, which that test puts back by resetting them.
 */
#include "eng/Layers.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <set>

namespace
{

using eng::EKey;

TEST(Input, KeyEdgesLatchPerFrame)
{
	eng::Input input;
	input.FeedKey(EKey::W, true);
	input.BeginFrame();
	EXPECT_TRUE(input.GetKey(EKey::W));
	EXPECT_TRUE(input.GetKeyDown(EKey::W));
	EXPECT_FALSE(input.GetKeyUp(EKey::W));

	input.FeedKey(EKey::W, true); // repeats are not new presses
	input.BeginFrame();
	EXPECT_TRUE(input.GetKey(EKey::W));
	EXPECT_FALSE(input.GetKeyDown(EKey::W));

	input.FeedKey(EKey::W, false);
	input.BeginFrame();
	EXPECT_FALSE(input.GetKey(EKey::W));
	EXPECT_TRUE(input.GetKeyUp(EKey::W));

	// A tap between two frames shows both edges and one held frame.
	input.FeedKey(EKey::Space, true);
	input.FeedKey(EKey::Space, false);
	input.BeginFrame();
	EXPECT_TRUE(input.GetKeyDown(EKey::Space));
	EXPECT_TRUE(input.GetKeyUp(EKey::Space));
	// GetKey reads true although the key is already up again, so code that polls only the held
	// state still notices a tap.
	EXPECT_TRUE(input.GetKey(EKey::Space));
	input.BeginFrame();
	EXPECT_FALSE(input.GetKey(EKey::Space));
	EXPECT_FALSE(input.GetKeyDown(EKey::Space));
	EXPECT_FALSE(input.GetKeyUp(EKey::Space));

	// Focus lost: held keys come up.
	input.FeedKey(EKey::MouseLeft, true);
	// The press gets a frame of its own, so the next one shows a release alone and not a tap,
	// which would read as held.
	input.BeginFrame();
	input.ReleaseAll();
	input.BeginFrame();
	EXPECT_FALSE(input.GetKey(EKey::MouseLeft));
	EXPECT_TRUE(input.GetKeyUp(EKey::MouseLeft));
}

TEST(Input, MotionAndScrollSumPerFrame)
{
	eng::Input input;
	input.FeedMouseMotion({3, 1});
	input.FeedMouseMotion({-1, 2});
	input.FeedScroll({0, 1});
	input.FeedScroll({-0.25f, 0.5f}); // a wheel tilted left, or a trackpad
	input.FeedMousePosition({100, 50});
	input.BeginFrame();
	// Sums of both feeds: 3 - 1 = 2 and 1 + 2 = 3; the scroll gives 0 - 0.25 and 1 + 0.5. These
	// values are exact in binary, so plain equality holds.
	EXPECT_EQ(input.GetMouseDelta(), (eng::Vec2{2, 3}));
	EXPECT_EQ(input.GetScroll(), (eng::Vec2{-0.25f, 1.5f}));
	EXPECT_EQ(input.GetMousePosition(), (eng::Vec2{100, 50}));
	// A frame without events clears the motion and scroll, while the position stays where it was
	// last put.
	input.BeginFrame();
	EXPECT_EQ(input.GetMouseDelta(), (eng::Vec2{}));
	EXPECT_EQ(input.GetScroll(), (eng::Vec2{}));
	EXPECT_EQ(input.GetMousePosition(), (eng::Vec2{100, 50}));
}

TEST(Input, TouchesBeginMoveAndEnd)
{
	eng::Input input;
	input.FeedTouch(1, {10, 10}, true);
	input.BeginFrame();
	// ASSERT and not EXPECT, because the next line indexes the list and must not run on an empty
	// one.
	ASSERT_EQ(input.GetTouches().size(), 1u);
	EXPECT_TRUE(input.GetTouches()[0].began);

	input.FeedTouch(1, {14, 13}, true);
	input.BeginFrame();
	ASSERT_EQ(input.GetTouches().size(), 1u);
	EXPECT_FALSE(input.GetTouches()[0].began);
	// The delta is measured from the previous frame's position: 14 - 10 = 4 and 13 - 10 = 3.
	EXPECT_EQ(input.GetTouches()[0].delta, (eng::Vec2{4, 3}));

	input.FeedTouch(1, {14, 13}, false);
	input.FeedTouch(2, {0, 0}, true);
	input.FeedTouch(2, {0, 0}, false); // a quick tap is seen for one frame
	input.BeginFrame();
	// A lifted finger stays listed for the frame it ends in, so the old touch and the tap are both
	// here, the older one first.
	ASSERT_EQ(input.GetTouches().size(), 2u);
	EXPECT_TRUE(input.GetTouches()[0].ended);
	EXPECT_TRUE(input.GetTouches()[1].began);
	EXPECT_TRUE(input.GetTouches()[1].ended);
	input.BeginFrame();
	EXPECT_TRUE(input.GetTouches().empty());
}

TEST(Input, KeyNames)
{
	const std::pair<const char*, EKey> cases[] = {{"A", EKey::A},
	                                              {"W", EKey::W},
	                                              {"0", EKey::Num0},
	                                              {"7", EKey::Num7},
	                                              {"Space", EKey::Space},
	                                              {"LeftShift", EKey::LeftShift},
	                                              {"LeftCtrl", EKey::LeftCtrl},
	                                              {"Escape", EKey::Escape},
	                                              {"MouseLeft", EKey::MouseLeft},
	                                              {"MouseRight", EKey::MouseRight},
	                                              {"F4", EKey::F4},
	                                              {"F11", EKey::F11},
	                                              {"PageDown", EKey::PageDown},
	                                              {"PadA", EKey::PadA},
	                                              {"PadRightTrigger", EKey::PadRightTrigger}};
	// Checks both directions, so a name must be spelt exactly as KeyName writes it.
	for (const auto& [name, key] : cases)
	{
		EXPECT_EQ(eng::KeyFromName(name), key) << name;
		EXPECT_EQ(eng::KeyName(key), name);
	}
	EXPECT_EQ(eng::KeyFromName("Nope"), std::nullopt);
	EXPECT_EQ(eng::KeyFromName(""), std::nullopt);
	// Every key has a name of its own that reads back as it.
	for (size_t i = 0; i < static_cast<size_t>(EKey::Count); ++i)
	{
		// The cast relies on the keys being numbered from 0 up to Count without gaps. Two keys
		// sharing a name would fail here, since the name can read back as only one of them.
		const auto key = static_cast<EKey>(i);
		EXPECT_EQ(eng::KeyFromName(eng::KeyName(key)), key) << i;
	}
	// The lookup accepts a lower-case spelling, while the name comes back in mixed case.
	EXPECT_EQ(eng::PadAxisFromName("righttrigger"), eng::EPadAxis::RightTrigger);
	EXPECT_EQ(eng::PadAxisName(eng::EPadAxis::LeftY), "LeftY");
	EXPECT_EQ(eng::PadAxisFromName("Z"), std::nullopt);
}

// A trigger is an axis and a button: down past half its travel, up again
// below a third, so a finger resting near the middle does not chatter.
TEST(Input, PadAxesHoldTheirPlaceAndTriggersPressTheirButton)
{
	eng::Input input;
	input.FeedPadAxis(eng::EPadAxis::LeftY, 0.8f);
	// Starting from rest, 0.45 is short of half, so the button stays up.
	input.FeedPadAxis(eng::EPadAxis::RightTrigger, 0.45f);
	input.BeginFrame();
	EXPECT_FLOAT_EQ(input.GetPadAxis(eng::EPadAxis::LeftY), 0.8f);
	EXPECT_FALSE(input.GetKey(EKey::PadRightTrigger));

	// The order matters, as each result depends on the one before: 0.6 presses, 0.4 and 0.34 are
	// still above a third and hold, 0.3 releases, and 0.45 is then not enough to press again.
	const std::pair<float, bool> pulls[] = {{0.6f, true}, {0.4f, true}, {0.34f, true}, {0.3f, false}, {0.45f, false}};
	for (const auto& [value, held] : pulls)
	{
		input.FeedPadAxis(eng::EPadAxis::RightTrigger, value);
		input.BeginFrame();
		EXPECT_EQ(input.GetKey(EKey::PadRightTrigger), held) << value;
	}
	input.BeginFrame();
	EXPECT_FLOAT_EQ(input.GetPadAxis(eng::EPadAxis::LeftY), 0.8f) << "a stick stays where it was put";

	// Focus lost: a stick off centre would keep the fighter walking.
	input.FeedKey(EKey::PadA, true);
	input.BeginFrame();
	input.ReleaseAll();
	input.BeginFrame();
	EXPECT_EQ(input.GetPadAxis(eng::EPadAxis::LeftY), 0.0f);
	EXPECT_FALSE(input.GetKey(EKey::PadA));
	EXPECT_FALSE(input.GetKey(EKey::PadRightTrigger));
}

// A pad's menu button standing in for Escape reads as Escape, and Escape
// comes up only when neither holds it any more.
TEST(Input, AStandInReadsAsItsKey)
{
	eng::Input input;
	// The key to be read comes first, the button standing in for it second.
	input.SetStandIn(EKey::Escape, EKey::PadStart);
	input.FeedKey(EKey::PadStart, true);
	input.BeginFrame();
	EXPECT_TRUE(input.GetKeyDown(EKey::Escape));
	// Escape goes down before the pad button comes up, so one of the two holds it throughout the
	// handover.
	input.FeedKey(EKey::Escape, true);
	input.FeedKey(EKey::PadStart, false);
	input.BeginFrame();
	EXPECT_TRUE(input.GetKey(EKey::Escape));
	EXPECT_FALSE(input.GetKeyUp(EKey::Escape)) << "the keyboard still holds it";
	input.FeedKey(EKey::Escape, false);
	input.BeginFrame();
	EXPECT_TRUE(input.GetKeyUp(EKey::Escape));
	input.FeedKey(EKey::PadStart, true);
	input.FeedKey(EKey::PadStart, false);
	input.BeginFrame();
	EXPECT_TRUE(input.GetKeyDown(EKey::Escape) && input.GetKeyUp(EKey::Escape)) << "a tap of the stand-in";
	input.SetStandIn(EKey::Escape, std::nullopt);
	input.FeedKey(EKey::PadStart, true);
	input.BeginFrame();
	EXPECT_FALSE(input.GetKey(EKey::Escape));
}

// A recording hears what the sources fed, once each, and not the touches and
// trigger buttons those events make inside the device layer.
TEST(Input, TheListenerHearsEveryFedEventOnce)
{
	eng::Input input;
	std::vector<eng::DeviceEvent::EKind> heard;
	input.SetListener([&heard](const eng::DeviceEvent& event) { heard.push_back(event.kind); });
	input.FeedMouseButton(EKey::MouseLeft, true, {5, 5});
	input.FeedMouseMove({9, 5}, {4, 0});
	// A full pull also presses the trigger's button, yet the listener is told only of the axis.
	input.FeedPadAxis(eng::EPadAxis::LeftTrigger, 1.0f);
	input.FeedTouch(3, {1, 1}, true);
	// Arrives as a single FocusLost, not as a release for each thing held.
	input.ReleaseAll();
	using EKind = eng::DeviceEvent::EKind;
	EXPECT_EQ(heard,
	          (std::vector{EKind::MouseButton, EKind::MouseMove, EKind::PadAxis, EKind::Touch, EKind::FocusLost}));
	// An empty function removes the listener, so the key fed next leaves the count at five.
	input.SetListener({});
	input.FeedKey(EKey::W, true);
	EXPECT_EQ(heard.size(), 5u);
}

// Keys fed between frames reach components through the engine's frame.
TEST(Input, FedKeysReachComponents)
{
	struct Reader : eng::Component
	{
		int downs = 0;
		void OnUpdate() override { downs += GetScene().GetEngine().GetInput().GetKeyDown(EKey::J) ? 1 : 0; }
	};
	support::TestEngine test;
	auto& reader = test.GetScene().CreateObject("R").AddComponent<Reader>();
	test.Tap(EKey::J);
	test.Step(3);
	test.Press(EKey::J);
	test.Step(2);
	test.Release(EKey::J);
	test.Step();
	// One from the tap and one from the press: the frames in which J is merely held, and the
	// release, add nothing.
	EXPECT_EQ(reader.downs, 2);
}

TEST(Random, RangesIncludeBothEndsAndRepeatWithTheSeed)
{
	eng::Random random(42);
	std::set<int> seen;
	for (int i = 0; i < 500; ++i)
	{
		const int value = random.Range(1, 3);
		ASSERT_GE(value, 1);
		ASSERT_LE(value, 3);
		seen.insert(value);
		const float f = random.Range(-2.0f, 5.0f);
		ASSERT_GE(f, -2.0f);
		ASSERT_LE(f, 5.0f);
	}
	// Equality with the full set shows that both ends, 1 and 3, do come up in the 500 draws.
	EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
	// Equal ends are allowed and leave one possible value.
	EXPECT_EQ(random.Range(4, 4), 4);

	eng::Random a(9);
	eng::Random b(9);
	for (int i = 0; i < 20; ++i)
		EXPECT_EQ(a.Range(0.0f, 1.0f), b.Range(0.0f, 1.0f));
}

TEST(Layers, BuiltInNamesAndRenaming)
{
	EXPECT_EQ(eng::Layers::NameToLayer("Default"), 0);
	EXPECT_EQ(eng::Layers::NameToLayer("Ground"), 1);
	EXPECT_EQ(eng::Layers::NameToLayer("Rukkus"), 2);
	EXPECT_EQ(eng::Layers::NameToLayer("Rukkus (Other)"), 3);
	EXPECT_EQ(eng::Layers::NameToLayer("Objects"), 4);
	EXPECT_EQ(eng::Layers::NameToLayer("Water"), std::nullopt);
	EXPECT_EQ(eng::Layers::NameToLayer(""), std::nullopt);
	EXPECT_EQ(eng::Layers::LayerToName(40), "");

	eng::Layers::SetName(9, "Water");
	EXPECT_EQ(eng::Layers::NameToLayer("Water"), 9);
	// The names outlive this test, so without the reset "Water" would still be layer 9 for later
	// tests in the same process.
	eng::Layers::Reset();
	EXPECT_EQ(eng::Layers::NameToLayer("Water"), std::nullopt);
	// Of takes a layer number, not a ready-made mask: read as bits, 3 would mean layers 0 and 1.
	EXPECT_TRUE(eng::LayerMask::Of(3).Contains(3));
	EXPECT_FALSE(eng::LayerMask::Of(3).Contains(31));
}

} // namespace
