#include "engine/data/DataTestComponents.h"

#include "eng/Engine.h"
#include "eng/Presentation.h"
#include "eng/PresentationComponents.h"
#include "eng/Runner.h"
#include "eng/Screen.h"
#include "support/TempPath.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace
{

/// The element of a UI dump at that path and of that kind.
const nlohmann::json* Element(const nlohmann::json& dump, const std::string& path, const std::string& kind)
{
	for (const nlohmann::json& element : dump["elements"])
		if (element["path"] == path && element["kind"] == kind)
			return &element;
	return nullptr;
}

} // namespace

// A headless run at 640 x 360 lays the 720-pixel UI out at half scale, so
// scripted clicks at window pixels operate the controls a window would show
// there, and the dump written at the end tells where everything is.
TEST(UiAutomation, ScriptedClicksOperateTheControlsAndTheDumpShowsThem)
{
	eng::Runner runner(RK_TEST_DATA_DIR);
	datatest::RegisterDataTestComponents(runner.GetRegistry());
	eng::RegisterPresentationComponents(runner.GetRegistry());
	runner.AddEngineSetup(eng::InstallPresentationSystems);
	eng::Vec2 mouseTotal;
	int framesWithMouseLeftHeld = 0;
	runner.AddEndHook(
	    [&](eng::RunContext& context)
	    {
		    const auto* recorder = context.engine.GetScene().FindComponent<datatest::Recorder>();
		    mouseTotal = recorder->mouseTotal;
		    framesWithMouseLeftHeld = recorder->framesWithMouseLeftHeld;
		    return std::string();
	    });

	// The toggle covers (20, 20)-(120, 44) of the window, the slider
	// (20, 60)-(220, 80), its knob's travel 30 to 210.
	const std::string script = support::TempPath("clicks.txt");
	std::ofstream(script) << "0.5 pointer 10 10\n"
	                         "0.6 pointer 30 0\n"
	                         "1.0 click 70 32\n"
	                         "1.5 click 75 70\n";
	const std::string dumpPath = support::TempPath("ui.json");
	std::ostringstream out, err;
	ASSERT_EQ(runner.Run({"--headless", "--scene", "Controls", "--seconds", "2", "--size", "640x360", "--input", script,
	                      "--ui-dump", dumpPath, "--prefs", support::TempPath("ui_prefs.json")},
	                     out, err),
	          0)
	    << err.str();
	eng::Screen::SetSize({1280, 720});

	// The pointer moves the mouse from where the script last left it; each
	// click holds the button for one frame.
	EXPECT_EQ(mouseTotal, eng::Vec2(20 + 40 + 5, 10 - 32 - 38));
	EXPECT_EQ(framesWithMouseLeftHeld, 2);

	nlohmann::json dump;
	std::ifstream(dumpPath) >> dump;
	EXPECT_EQ(dump["scene"], "Controls");
	const nlohmann::json* toggle = Element(dump, "Canvas/Sound", "Toggle");
	ASSERT_NE(toggle, nullptr) << dump.dump(1);
	EXPECT_EQ((*toggle)["rect"], nlohmann::json({20, 20, 100, 24}));
	EXPECT_EQ((*toggle)["text"], "Sound");
	EXPECT_EQ((*toggle)["value"], 1.0);
	EXPECT_EQ((*toggle)["visible"], true);
	EXPECT_EQ((*toggle)["interactable"], true);
	const nlohmann::json* slider = Element(dump, "Canvas/Volume", "Slider");
	ASSERT_NE(slider, nullptr);
	EXPECT_NEAR((*slider)["value"].get<double>(), 0.25, 0.01);
	// Under a hidden panel, or on an inactive object: listed, not shown.
	for (const auto& [path, kind] : {std::pair{"Canvas/Hidden/Secret", "Button"}, std::pair{"Canvas/Asleep", "Label"}})
	{
		const nlohmann::json* element = Element(dump, path, kind);
		ASSERT_NE(element, nullptr) << path;
		EXPECT_EQ((*element)["visible"], false) << path;
		EXPECT_EQ((*element)["interactable"], false) << path;
	}
}
