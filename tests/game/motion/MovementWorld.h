#pragma once

#include "body/FighterReading.h"
#include "body/RK_Dependencies.h"

#include "eng/Input.h"
#include "eng/Math.h"
#include "game/body/FighterWorld.h"

#include <functional>
#include <initializer_list>

namespace gametest
{

/// The player's fighter of a headless scene, driven through the keyboard as a
/// player drives it, with what a player would see of it after every physics
/// step: how it moves, whether it stays up and how its feet alternate.
class MovementWorld
{
public:
	static constexpr int cStepsPerSecond = 50;

	/// The sandbox with its three fighters.
	static constexpr const char* cSandbox = "scenes/Sandbox.json";

	/// Loads the sandbox, or, with openField, a 100 m field holding only the
	/// player's fighter (camera orbiting when orbit) for runs that go far.
	explicit MovementWorld(bool openField = false, bool orbit = false);

	Rukkus::RK_Dependencies& Player() { return m_world.Fighter("Player"); }
	Rukkus::FighterReading Read() { return m_world.Read("Player"); }
	FighterWorld& World() { return m_world; }

	void Press(std::initializer_list<eng::EKey> keys);
	void Release(std::initializer_list<eng::EKey> keys);

	/// Runs steps physics steps, calling each (if given) after every one.
	void Run(int steps, const std::function<void(const Rukkus::FighterReading&)>& each = {});
	void RunSeconds(float seconds, const std::function<void(const Rukkus::FighterReading&)>& each = {})
	{
		Run(static_cast<int>(seconds * cStepsPerSecond + 0.5f), each);
	}

	/// Times the feet have passed each other along the fighter's facing
	/// (hysteresis of 5 cm) since the counter was last reset.
	int FeetPasses() const { return m_feetPasses; }
	void ResetFeetPasses()
	{
		m_feetPasses = 0;
		m_footAhead = 0;
	}
	/// Largest upright angle and whether balance was lost, since the last reset.
	float WorstUpright() const { return m_worstUpright; }
	bool LostBalance() const { return m_lostBalance; }
	void ResetFalls()
	{
		m_worstUpright = 0.0f;
		m_lostBalance = false;
	}

private:
	void Track(const Rukkus::FighterReading& reading);

	FighterWorld m_world;
	int m_feetPasses = 0;
	int m_footAhead = 0; ///< +1 left ahead, -1 right ahead, 0 not known yet
	float m_worstUpright = 0.0f;
	bool m_lostBalance = false;
};

/// Horizontal part of a vector.
inline eng::Vec3 Flat(eng::Vec3 v) { return {v.x, 0.0f, v.z}; }

} // namespace gametest
