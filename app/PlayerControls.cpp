/*
 * Gives scenes a bindings system and fills it when the run starts. The start hook relies on the
 * engine setup having added that system: it connects it to the engine's input, loads the bindings
 * file and lays the stored changes over it.
 */
#include "PlayerControls.h"

#include "input/InputBindings.h"

#include "eng/Engine.h"
#include "eng/Runner.h"

#include <iostream>

void InstallPlayerControls(eng::Runner& runner)
{
	runner.AddEngineSetup(
	    [](eng::Engine& engine)
	    {
		    engine.AddSystemSetup(
		        [](eng::Scene& scene)
		        {
			        if (scene.GetSystem<Rukkus::InputBindings>() == nullptr)
				        scene.AddSystem<Rukkus::InputBindings>();
		        });
	    });
	runner.AddStartHook(
	    [](eng::RunContext& context)
	    {
		    auto* bindings = context.engine.GetScene().GetSystem<Rukkus::InputBindings>();
		    bindings->Serve(context.engine.GetInput());
		    const std::string file = context.options.dataDir + "/input/Bindings.json";
		    std::string error;
		    // Stored changes are tried only once the file has loaded. Neither failure stops the
		    // run.
		    if (!bindings->Load(file, error))
			    std::cerr << "rukkus: " << error << "; playing with the built-in controls\n";
		    else if (!bindings->ApplyStored(context.prefs, error))
			    std::cerr << "rukkus: " << error << "; playing with the controls of " << file << "\n";
		    return std::string();
	    });
}
