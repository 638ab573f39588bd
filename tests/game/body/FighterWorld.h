#pragma once

#include "GameRegistry.h"
#include "body/FighterReading.h"
#include "body/RK_Dependencies.h"

#include "eng/ComponentRegistry.h"
#include "eng/Input.h"
#include "eng/SceneList.h"
#include "eng/SceneManager.h"
#include "support/SceneFixture.h"

#include <memory>
#include <string>
#include <string_view>

namespace gametest
{

/// Scene text: ground, the shared containers and the fighters given as scene
/// objects.
std::string ArenaWith(const std::string& fighters);

/// A headless world with physics over the game's data folder, stepped one
/// physics step per frame (0.02 s).
class FighterWorld
{
public:
	FighterWorld();

	/// Loads a scene of the data folder ("scenes/Sandbox.json"); fails the test on bad data.
	void LoadFile(std::string_view path);
	/// Loads a scene given as text; fails the test on bad data.
	void LoadText(std::string_view text);
	/// Loads a scene of a scene list (data/scenes.json, or a build's such as
	/// "builds/practice.json") by name through a scene manager, as the game
	/// does; restarts (R) and scene changes then go through it too. Fails the
	/// test on bad data.
	void LoadListedScene(std::string_view name, std::string_view list = "scenes.json");
	/// The scene manager of LoadListedScene; nullptr before it.
	eng::SceneManager* Scenes() { return m_scenes.get(); }
	/// Ground on the ground layer, the shared containers (with a hidden death
	/// screen) and one bare-handed fighter, the player's when isPlayer, at the
	/// origin.
	void LoadArenaWithFighter(bool isPlayer, float dropHeight = 0.0f);

	/// Runs that many physics steps (one frame each).
	void Steps(int count);
	/// Holds the key for that many frames and lets it go; the input snapshot
	/// sees the key one frame later than the device, both ways.
	void Hold(eng::EKey key, int frames);
	support::SceneFixture& Fixture() { return m_fixture; }
	eng::Scene& GetScene() { return m_fixture.GetScene(); }

	/// The hub of the fighter whose top object has that name.
	Rukkus::RK_Dependencies& Fighter(std::string_view name);
	Rukkus::FighterReading Read(std::string_view name) { return Rukkus::ReadFighter(Fighter(name)); }

private:
	support::SceneFixture m_fixture;
	eng::SceneList m_sceneList;
	std::unique_ptr<eng::SceneManager> m_scenes;
};

} // namespace gametest
