#include "body/FighterBenchmark.h"

#include "body/RK_Dependencies.h"
#include "body/RK_Player.h"
#include "body/RK_State.h"

#include "eng/Engine.h"
#include "eng/LayerSettings.h"
#include "eng/PhysicsWorld.h"
#include "eng/SceneLoader.h"

#include <chrono>
#include <cmath>
#include <sstream>

namespace Rukkus
{

namespace
{

constexpr float cStepSeconds = 0.02f;
constexpr float cSpacing = 3.0f;
constexpr int cSettleSteps = 50;

std::string BenchScene(int count)
{
	const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
	const float extent = static_cast<float>(side) * cSpacing + 10.0f;
	std::ostringstream scene;
	scene << R"({"objects": [{"name": "Ground", "layer": "Ground", "position": [0, -0.5, 0],
		"components": [{"type": "BoxCollider", "size": [)"
	      << 2 * extent << ", 1, " << 2 * extent << R"(]}]},
		{"name": "Containers", "components": [{"type": "CointainerManager",
			"particleContainer": "Containers/Particles", "dismemberContainer": "Containers/Dismembered"}],
		 "children": [{"name": "Particles"}, {"name": "Dismembered"}]})";
	for (int i = 0; i < count; ++i)
		scene << R"(, {"template": "fighters/Fighter.json", "name": "Fighter)" << i << R"(", "position": [)"
		      << static_cast<float>(i % side) * cSpacing << ", 0, " << static_cast<float>(i / side) * cSpacing << "]}";
	scene << "]}";
	return scene.str();
}

} // namespace

FighterBenchResult BenchStandingFighters(const eng::ComponentRegistry& registry, const std::string& dataDir, int count,
                                         int steps)
{
	FighterBenchResult result;
	if (!eng::LoadLayerSettings(dataDir + "/layers.json", result.error))
		return result;
	eng::EngineSettings settings;
	settings.dataDir = dataDir;
	settings.fixedDeltaTime = cStepSeconds;
	eng::Engine engine(settings);
	eng::InstallPhysics(engine);
	eng::SceneLoader loader(registry, dataDir);
	const auto scene = loader.ParseScene(BenchScene(count), "bench-fighters.json", result.error);
	if (!scene)
		return result;
	eng::SceneLoader::Build(*scene, engine.GetScene(), "BenchFighters", -1);

	for (int i = 0; i < cSettleSteps; ++i)
		engine.RunFrame(cStepSeconds);
	const auto start = std::chrono::steady_clock::now();
	for (int i = 0; i < steps; ++i)
		engine.RunFrame(cStepSeconds);
	const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
	result.microsecondsPerStep = spent.count() / steps;

	const auto fighters = engine.GetScene().FindComponents<RK_Dependencies>();
	for (const RK_Dependencies* fighter : fighters)
		result.balancedAtEnd += fighter->state && fighter->state->balanced ? 1 : 0;
	if (!fighters.empty() && fighters.front()->player)
		result.ragdoll = DescribeRagdoll(*fighters.front()->player);
	return result;
}

} // namespace Rukkus
