#pragma once

#include "eng/RigidBody.h"

#include <string>
#include <vector>

namespace eng
{
class ComponentRegistry;
}

namespace Rukkus
{

/// One charged strike of a weapon of the fighter template's set at a dummy
/// standing ahead, headless with physics: the striker holds the right punch
/// for holdSteps physics steps in the given wind-up, its head tracking the
/// dummy's, and lets go.
struct StrikeTrial
{
	/// Name of a weapon of the template's weaponsHolder ("Sword").
	std::string weapon;
	/// Metres from the striker's hips to the dummy's, straight ahead.
	float distance = 1.0f;
	/// The wind-up pose the controller draws (0 to 2).
	int pose = 0;
	/// 75 steps (1.5 s) charge a punch to 98 % of its goal.
	int holdSteps = 75;
	/// How the held weapon's contacts are found; the templates sweep.
	eng::ECollisionDetection detection = eng::ECollisionDetection::Swept;
};

struct StrikeResult
{
	/// The fastest contact of the weapon, or of the hand holding it, with the
	/// dummy's parts, m/s.
	float fastestContact = 0.0f;
	/// The weapon's impactRequiredDamage: a contact this fast hits.
	float hitSpeed = 0.0f;
	bool Registered() const { return fastestContact >= hitSpeed && hitSpeed > 0.0f; }
	/// The dummy lost health or a part by the end of the trial.
	bool hurt = false;
	/// Game time spent per physics step from the release on, microseconds.
	double microsecondsPerStep = 0.0;
	/// Empty, or why the trial could not run.
	std::string error;
};

/// Runs one trial with the data folder's fighter template.
StrikeResult RunStrike(const eng::ComponentRegistry& registry, const std::string& dataDir, const StrikeTrial& trial);

/// The names of the template's weapon set, in its order.
std::vector<std::string> WeaponSetNames(const eng::ComponentRegistry& registry, const std::string& dataDir,
                                        std::string& outError);

} // namespace Rukkus
