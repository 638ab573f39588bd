// A minimal windowed entry for the presentation tests: loads one scene file
// and runs it in a real window to a game time, writing a screenshot.
//   rk_screenshot_probe DATA_DIR SCENE_FILE SECONDS OUT.png [WIDTHxHEIGHT]

#include "eng/ComponentRegistry.h"
#include "eng/Engine.h"
#include "eng/Presentation.h"
#include "eng/PresentationComponents.h"
#include "eng/SceneLoader.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
	if (argc < 5)
	{
		std::fprintf(stderr, "usage: %s DATA_DIR SCENE_FILE SECONDS OUT.png [WxH]\n", argv[0]);
		return 2;
	}
	eng::WindowedRunOptions run;
	run.seconds = std::strtof(argv[3], nullptr);
	run.screenshotPath = argv[4];
	eng::PresentationSettings settings;
	settings.window.vsync = false;
	if (argc > 5 && std::sscanf(argv[5], "%dx%d", &settings.window.width, &settings.window.height) != 2)
		return 2;

	eng::EngineSettings engineSettings;
	engineSettings.dataDir = argv[1];
	eng::Engine engine(engineSettings);
	eng::ComponentRegistry registry;
	eng::RegisterPresentationComponents(registry);
	std::string error;
	auto presentation = eng::Presentation::Create(engine, settings, error);
	if (presentation == nullptr)
	{
		std::fprintf(stderr, "%s\n", error.c_str());
		return 1;
	}
	eng::SceneLoader loader(registry, argv[1]);
	const auto scene = loader.LoadScene(argv[2], error);
	if (scene == nullptr)
	{
		std::fprintf(stderr, "%s\n", error.c_str());
		return 1;
	}
	eng::SceneLoader::Build(*scene, engine.GetScene(), argv[2], 0);
	return eng::RunWindowed(engine, *presentation, run);
}
