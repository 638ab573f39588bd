/*
 * Sets up a headless physics world for fighter tests and fills it with scenes. The constructor
 * reads the layer settings, installs physics and fixes the frame time; a loader then brings in a
 * scene, and Steps and Hold move it forward. LoadArenaWithFighter formats one fighter as scene
 * text, wraps it with ArenaWith and hands the result to LoadText. Fighter looks its object up by
 * name on every call, so it has to come after a load.
 */
#include "FighterWorld.h"

#include "GameRegistry.h"

#include "eng/LayerSettings.h"
#include "eng/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <stdexcept>
#include <string>

namespace gametest
{

namespace
{

constexpr float cStepSeconds = 0.02f;

} // namespace

FighterWorld::FighterWorld() : m_fixture(GameRegistry(), RK_DATA_DIR)
{
	std::string error;
	// EXPECT instead of ASSERT, because gtest's fatal checks return from the function and do not
	// compile in a constructor.
	EXPECT_TRUE(eng::LoadLayerSettings(std::string(RK_DATA_DIR) + "/layers.json", error)) << error;
	eng::InstallPhysics(m_fixture.GetEngine());
	m_fixture.GetTestEngine().SetFrameSeconds(cStepSeconds);
}

void FighterWorld::LoadFile(std::string_view path)
{
	ASSERT_TRUE(m_fixture.LoadSceneFile(path)) << m_fixture.GetError();
}

void FighterWorld::LoadText(std::string_view text)
{
	ASSERT_TRUE(m_fixture.LoadSceneText(text)) << m_fixture.GetError();
}

void FighterWorld::LoadListedScene(std::string_view name, std::string_view list)
{
	// The list is read and the manager built once; later calls reuse both, whatever list they
	// name. A failed read returns before the manager exists, so the next call reads again.
	if (m_scenes == nullptr)
	{
		std::string error;
		ASSERT_TRUE(m_sceneList.Load(std::string(RK_DATA_DIR) + "/" + std::string(list), error)) << error;
		m_scenes = std::make_unique<eng::SceneManager>(m_fixture.GetEngine(), m_fixture.GetLoader(), m_sceneList);
	}
	ASSERT_TRUE(m_scenes->LoadScene(name)) << m_scenes->GetLastError();
}

std::string ArenaWith(const std::string& fighters)
{
	// The fighters go in after a trailing comma, so the text needs at least one object, with
	// commas between several.
	return R"({"objects": [
		{"name": "Ground", "layer": "Ground", "position": [0, -0.5, 0],
		 "components": [{"type": "BoxCollider", "size": [40, 1, 40], "friction": 0.8}]},
		{"name": "Containers",
		 "components": [{"type": "CointainerManager", "particleContainer": "Containers/Particles",
			"dismemberContainer": "Containers/Dismembered", "deathCanvas": "Containers/DeathScreen"}],
		 "children": [{"name": "Particles"}, {"name": "Dismembered"}, {"name": "DeathScreen", "active": false}]},
		)" +
	       fighters + "]}";
}

void FighterWorld::LoadArenaWithFighter(bool isPlayer, float dropHeight)
{
	char fighter[512];
	std::snprintf(fighter, sizeof fighter,
	              R"({"template": "fighters/Fighter.json", "name": "Fighter", "tag": "%s", "position": [0, %g, 0],
				      "overrides": {"": {"RK_Inputs": {"simpleAI": %s}, "RK_Health": {"isEnemy": %s},
				                         "RK_Weapons": {"weaponsHolder": []}}}})",
	              isPlayer ? "Player" : "", static_cast<double>(dropHeight), isPlayer ? "false" : "true",
	              isPlayer ? "false" : "true");
	LoadText(ArenaWith(fighter));
}

void FighterWorld::Steps(int count) { m_fixture.Step(count); }

void FighterWorld::Hold(eng::EKey key, int frames)
{
	// The release comes after the last step, so nothing can react to it until the caller steps
	// again.
	m_fixture.GetTestEngine().Press(key);
	Steps(frames);
	m_fixture.GetTestEngine().Release(key);
}

Rukkus::RK_Dependencies& FighterWorld::Fighter(std::string_view name)
{
	eng::SceneObject* top = m_fixture.Find(name);
	Rukkus::RK_Dependencies* hub = top != nullptr ? top->GetComponent<Rukkus::RK_Dependencies>() : nullptr;
	// Thrown, so that gtest fails this test and goes on with the others.
	if (hub == nullptr)
		throw std::runtime_error("no fighter named " + std::string(name));
	return *hub;
}

} // namespace gametest
