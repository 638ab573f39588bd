/*
 * Turns a command-line flag into a touch system in the scene: the flag sets a global, and the
 * start hook reads it, loads the controls template and hands it over.
 */
#include "TouchControls.h"

#include "input/TouchMode.h"

#include "eng/Engine.h"
#include "eng/Runner.h"
#include "eng/SceneLoader.h"

namespace
{

constexpr const char* cControlsTemplate = "ui/TouchControls.json";

bool g_touch = false;

} // namespace

void InstallTouchControls(eng::Runner& runner)
{
	runner.AddFlag("--touch", "play with the phone's on-screen controls; the mouse acts as a finger",
	               [] { g_touch = true; });
	runner.AddStartHook(
	    [](eng::RunContext& context)
	    {
		    if (!g_touch)
			    return std::string();
		    std::string error;
		    auto controls = context.loader.LoadTemplate(cControlsTemplate, error);
		    // The loader's message becomes the hook's own error, before any system is added.
		    if (controls == nullptr)
			    return error;
		    // The one scene lives through every load: so does the service.
		    eng::Scene& scene = context.engine.GetScene();
		    // The system takes the template over; controls must not be used afterwards.
		    scene.AddSystem<Rukkus::TouchMode>(scene, std::move(controls));
		    return std::string();
	    });
}
