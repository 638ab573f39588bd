/*
 * Loads a scene, lets it settle for half a second, then turns key presses and single physics steps
 * into readings that tests can check. Press and Release only change the keyboard state; the
 * fighter moves when Run steps the world. After each step Run takes a reading and hands it to
 * Track, which gathers the worst tilt, any loss of balance and the foot passes before the callback
 * sees the reading. The settling steps bypass Track, so the counters start clean.
 */
#include "MovementWorld.h"

#include "body/RK_Player.h"

#include <algorithm>
#include <string>

namespace gametest
{

namespace
{

// The sandbox's ground and containers around the fighter template alone, on a
// field wide enough for a run of several seconds; the fighter is bare-handed.
constexpr const char* cOpenField = R"({"objects": [
	{"name": "Main Camera", "tag": "MainCamera", "position": [0, 2.5, -2.6], "rotation": [14, 0, 0],
	 "components": [{"type": "Camera", "fieldOfView": 55}]},
	{"name": "Ground", "layer": "Ground", "position": [0, -0.5, 0],
	 "components": [{"type": "BoxCollider", "size": [100, 1, 100], "friction": 0.8}]},
	{"name": "Containers",
	 "components": [{"type": "CointainerManager", "particleContainer": "Containers/Particles",
		"dismemberContainer": "Containers/Dismembered", "deathCanvas": "Containers/DeathScreen"}],
	 "children": [{"name": "Particles"}, {"name": "Dismembered"}, {"name": "DeathScreen", "active": false}]},
	{"template": "fighters/Fighter.json", "name": "Player", "tag": "Player",
	 "overrides": {"": {"RK_Health": {"isEnemy": false}, "RK_Inputs": {"simpleAI": false}, "RK_Camera": {"enabled": true, "cameraRotation": %s},
	                    "RK_Weapons": {"weaponsHolder": []}}}}]})";

} // namespace

MovementWorld::MovementWorld(bool openField, bool orbit)
{
	if (openField)
	{
		std::string text = cOpenField;
		// The marker is two characters long and must stay in the scene text, since find would
		// otherwise give npos and replace would throw.
		text.replace(text.find("%s"), 2, orbit ? "true" : "false");
		m_world.LoadText(text);
	}
	else
		m_world.LoadFile(cSandbox);
	// Let the fighters settle into their stance before anything is asked of them.
	m_world.Steps(cStepsPerSecond / 2);
}

void MovementWorld::Press(std::initializer_list<eng::EKey> keys)
{
	for (eng::EKey key : keys)
		m_world.Fixture().GetTestEngine().Press(key);
}

void MovementWorld::Release(std::initializer_list<eng::EKey> keys)
{
	for (eng::EKey key : keys)
		m_world.Fixture().GetTestEngine().Release(key);
}

void MovementWorld::Run(int steps, const std::function<void(const Rukkus::FighterReading&)>& each)
{
	for (int i = 0; i < steps; ++i)
	{
		m_world.Steps(1);
		const Rukkus::FighterReading reading = Read();
		Track(reading);
		if (each)
			each(reading);
	}
}

void MovementWorld::Track(const Rukkus::FighterReading& reading)
{
	using Rukkus::EBodyPart;
	m_worstUpright = std::max(m_worstUpright, reading.uprightDegrees);
	m_lostBalance = m_lostBalance || !reading.balanced;

	const eng::Vec3 facing = Flat(Player().player->rootPhysics->GetRotation() * eng::Vec3::Forward()).Normalized();
	const float lead = eng::Dot(reading.Position(EBodyPart::FootLeft) - reading.Position(EBodyPart::FootRight), facing);
	// Within 5 cm the last known side is kept: leads of 0.08, 0.02, -0.03 and -0.07 read as 1, 1,
	// 1 and -1, which is one pass. The first side known after a reset counts as none.
	const int ahead = lead > 0.05f ? 1 : (lead < -0.05f ? -1 : m_footAhead);
	if (m_footAhead != 0 && ahead != m_footAhead)
		++m_feetPasses;
	m_footAhead = ahead;
}

} // namespace gametest
