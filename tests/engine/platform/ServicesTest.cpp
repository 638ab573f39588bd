/*
 * Checks services the game reaches through static calls: tweens and pausing, opening web pages,
 * and taking screenshots. The tween tests advance simulated time and compare poses. The browser
 * and screenshot tests install a launcher or a render backend that the whole process shares, so
 * each takes its own out again before the local objects behind it are gone.
 */
#include "render/RenderFrame.h"

#include "eng/Browser.h"
#include "eng/Pause.h"
#include "eng/PreferencesStore.h"
#include "eng/Presentation.h"
#include "eng/RenderSystem.h"
#include "eng/Screenshot.h"
#include "eng/Tween.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace eng;

// A camera glide: the position tween starts now, the rotation one 0.5 s later;
// they arrive after 1.2 s and 1.5 s and stop exactly on their targets.
TEST(Tween, MovesAndTurnsTheNodesOwnPoseOverTheDuration)
{
	support::TestEngine t;
	InstallPresentationSystems(t.GetEngine());
	SceneObject& parent = t.GetScene().CreateObject("Rig");
	parent.SetPosition({10, 0, 0});
	SceneObject& camera = t.GetScene().CreateObject("Camera", &parent);
	const Quat turned = Quat::Euler(0, 90, 0);
	const TweenId move = Tween::MoveLocal(camera, {0, 2, -4}, 1.2f);
	t.Simulate(0.5f);
	Tween::RotateLocal(camera, turned, 1.0f);
	t.Simulate(0.1f);
	const Vec3 halfway = camera.GetLocalPosition();
	// At 0.6 s the move is half through its 1.2 s. The bounds are wide, so they do not pin down
	// the easing curve.
	EXPECT_GT(halfway.y, 0.5f);
	EXPECT_LT(halfway.y, 2.0f);
	EXPECT_TRUE(Tween::IsRunning(t.GetScene(), move));
	// Brings the total to 1.22 s, just past the end of the move, while the rotation is only 0.72 s
	// into its 1 s.
	t.Simulate(0.62f);
	EXPECT_EQ(camera.GetLocalPosition(), Vec3(0, 2, -4));
	EXPECT_EQ(camera.GetPosition(), Vec3(10, 2, -4)) << "the tween moves the node's own position";
	EXPECT_FALSE(Tween::IsRunning(t.GetScene(), move));
	EXPECT_GT(AngleDegrees(camera.GetLocalRotation(), turned), 1.0f);
	// Total 1.52 s, just past the rotation's end at 1.5 s.
	t.Simulate(0.3f);
	EXPECT_LT(AngleDegrees(camera.GetLocalRotation(), turned), 0.01f);
}

TEST(Tween, PausedGameHoldsTweensAndADestroyedNodeEndsThem)
{
	support::TestEngine t;
	SceneObject& node = t.GetScene().CreateObject("Door");
	const TweenId id = Tween::MoveLocal(node, {0, 3, 0}, 1.0f, EEase::Linear);
	t.Simulate(0.5f);
	Pause::SetPaused(t.GetEngine(), true);
	EXPECT_TRUE(Pause::IsPaused(t.GetEngine()));
	const Vec3 held = node.GetLocalPosition();
	// Twice the 0.5 s the tween has left, so it would finish here if the pause did not hold it.
	t.Simulate(1.0f);
	EXPECT_EQ(node.GetLocalPosition(), held);
	Pause::SetPaused(t.GetEngine(), false);
	EXPECT_EQ(t.GetTime().timeScale, 1.0f);
	t.GetScene().Destroy(node);
	t.Step();
	// The id outlives its node; asking about it is allowed and answers false.
	EXPECT_FALSE(Tween::IsRunning(t.GetScene(), id));
}

TEST(Browser, OpensOnlyWebAddressesAsOneArgument)
{
	std::vector<std::vector<std::string>> launched;
	Browser::SetLauncher(
	    [&](const std::vector<std::string>& argv)
	    {
		    launched.push_back(argv);
		    return true;
	    });
	// The characters a shell would act on must arrive unchanged, inside one argument.
	EXPECT_TRUE(Browser::OpenUrl("https://example.org/privacy?x=1;$(id)&y=`z`"));
	// Covers other schemes, missing hosts, a space and an empty string. The upper-case scheme is
	// refused too, so the match is case-sensitive.
	for (const char* refused : {"file:///etc/passwd", "javascript:alert(1)", "ftp://host", "https://", "http:///x",
	                            "https://host/a b", "", "HTTPS://HOST"})
		EXPECT_FALSE(Browser::OpenUrl(refused)) << refused;
	// The launcher refers to the local list, so it is removed before that list goes away.
	Browser::SetLauncher({});
	ASSERT_EQ(launched.size(), 1u);
	EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", "https://example.org/privacy?x=1;$(id)&y=`z`"}));
}

namespace
{

/// A render backend that draws nothing, so a screenshot can be asked for.
struct NoDrawing : RenderBackend
{
	Vec2 GetScreenSize() const override { return {64, 36}; }
	void Render(const RenderFrame&) override {}
};

} // namespace

// The player's screenshots go to a folder beside the preferences file, made
// when first needed, and never anywhere else.
TEST(Screenshot, GoesToTheFolderBesideThePreferencesFile)
{
	std::string folder = ::testing::TempDir() + "rk_shots_XXXXXX";
	// mkdtemp writes the final name over the X characters, so it needs the string's own buffer.
	ASSERT_NE(mkdtemp(folder.data()), nullptr);
	NoDrawing backend;
	RenderSystem::SetBackend(&backend);
	{
		// Constructing the store is enough for Screenshot to find its folder; nothing passes it
		// over.
		PreferencesStore prefs(folder + "/prefs.json");
		EXPECT_EQ(Screenshot::GetFolder(), folder + "/screenshots");
		// Creates the folder at once but only notes the file path, which TakePending then hands
		// over.
		ASSERT_TRUE(Screenshot::CaptureToFolder("10.016667.png"));
		EXPECT_TRUE(std::filesystem::is_directory(folder + "/screenshots"));
		std::string pending;
		ASSERT_TRUE(Screenshot::TakePending(pending));
		EXPECT_EQ(pending, folder + "/screenshots/10.016667.png");
		for (const char* notAName : {"../escape.png", "sub/shot.png", "..", ""})
			EXPECT_FALSE(Screenshot::CaptureToFolder(notAName)) << notAName;
		// Taking the path cleared it, and the refused names queued nothing.
		EXPECT_FALSE(Screenshot::TakePending(pending));
	}
	{
		PreferencesStore inMemory;
		EXPECT_EQ(Screenshot::GetFolder(), "");
		EXPECT_FALSE(Screenshot::CaptureToFolder("1.png")) << "no folder: not the working directory either";
	}
	// The backend is a local object, so the render system must drop its pointer here.
	RenderSystem::SetBackend(nullptr);
	std::filesystem::remove_all(folder);
}
