/*
 * Builds a scene of fighters as JSON text, loads it into an engine of its own and steps it at a
 * fixed rate. The constructor runs layers, engine, physics, parsing, building, ragdoll description
 * and settling in that order, and stops early with m_error set if the layers or the scene fail to
 * load. Step and CountBalanced then work on the same engine.
 */
#include "body/FighterBenchmark.h"

#include "body/RK_Dependencies.h"
#include "body/RK_Player.h"
#include "body/RK_State.h"

#include "eng/Engine.h"
#include "eng/LayerSettings.h"
#include "eng/PhysicsWorld.h"
#include "eng/SceneLoader.h"

#include <cmath>
#include <sstream>

namespace Rukkus
{

namespace
{

std::string CrowdScene(int count)
{
	// Rounded up so that the square holds every fighter: 10 fighters give a side of 4, with the
	// last row left empty.
	const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
	// Used as half the ground's width. A side of 4 gives 22, so the ground spans -22 to 22 while
	// the fighters stand between 0 and 9.
	const float extent = static_cast<float>(side) * FighterCrowd::cSpacing + 10.0f;
	std::ostringstream scene;
	scene << R"({"objects": [{"name": "Ground", "layer": "Ground", "position": [0, -0.5, 0],
		"components": [{"type": "BoxCollider", "size": [)"
	      << 2 * extent << ", 1, " << 2 * extent << R"(]}]},
		{"name": "Containers", "components": [{"type": "CointainerManager",
			"particleContainer": "Containers/Particles", "dismemberContainer": "Containers/Dismembered"}],
		 "children": [{"name": "Particles"}, {"name": "Dismembered"}]})";
	// Column is the remainder and row the whole quotient: with a side of 4, fighter 6 stands at x
	// 6, z 3. Each entry brings its own leading comma, so a count of 0 still leaves valid JSON.
	for (int i = 0; i < count; ++i)
		scene << R"(, {"template": "fighters/Fighter.json", "name": "Fighter)" << i << R"(", "position": [)"
		      << static_cast<float>(i % side) * FighterCrowd::cSpacing << ", 0, "
		      << static_cast<float>(i / side) * FighterCrowd::cSpacing << "]}";
	scene << "]}";
	return scene.str();
}

} // namespace

FighterCrowd::FighterCrowd(const eng::ComponentRegistry& registry, const std::string& dataDir, int count)
{
	// Returning here leaves m_engine null, which Step and CountBalanced check for.
	if (!eng::LoadLayerSettings(dataDir + "/layers.json", m_error))
		return;
	eng::EngineSettings settings;
	settings.dataDir = dataDir;
	// Matches the frame time Step passes to RunFrame, so that one frame advances one physics step.
	settings.fixedDeltaTime = cStepSeconds;
	m_engine = std::make_unique<eng::Engine>(settings);
	eng::InstallPhysics(*m_engine);
	eng::SceneLoader loader(registry, dataDir);
	const auto scene = loader.ParseScene(CrowdScene(count), "bench-fighters.json", m_error);
	if (!scene)
		return;
	eng::SceneLoader::Build(*scene, m_engine->GetScene(), "BenchFighters", -1);
	// The baseline's ragdoll as the template builds it, before the game's
	// physics has moved it: described after the settling second, it started
	// from wherever this build's game left the fighter, and one passive
	// ragdoll cost 730k to 862k instructions a step from build to build.
	const auto fighters = m_engine->GetScene().FindComponents<RK_Dependencies>();
	if (!fighters.empty() && fighters.front()->player)
		m_ragdoll = DescribeRagdoll(*fighters.front()->player);
	Step(cSettleSteps);
}

// Defined here because the header only forward-declares eng::Engine, and unique_ptr needs the
// complete type to delete it.
FighterCrowd::~FighterCrowd() = default;

void FighterCrowd::Step(int steps)
{
	for (int i = 0; i < steps && m_engine; ++i)
		m_engine->RunFrame(cStepSeconds);
}

int FighterCrowd::CountBalanced() const
{
	int balanced = 0;
	if (m_engine)
		for (const RK_Dependencies* fighter : m_engine->GetScene().FindComponents<RK_Dependencies>())
			balanced += fighter->state && fighter->state->balanced ? 1 : 0;
	return balanced;
}

} // namespace Rukkus
