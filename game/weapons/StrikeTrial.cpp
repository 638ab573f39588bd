#include "weapons/StrikeTrial.h"

#include "body/RK_Dependencies.h"
#include "body/RK_Player.h"
#include "control/RK_Controller.h"
#include "damage/RK_Dismemberment.h"
#include "damage/RK_Health.h"
#include "input/RK_Inputs.h"
#include "weapons/RK_WeaponAttributes.h"
#include "weapons/RK_WeaponHolder.h"
#include "weapons/RK_Weapons.h"

#include "eng/Collision.h"
#include "eng/Engine.h"
#include "eng/LayerSettings.h"
#include "eng/PhysicsWorld.h"
#include "eng/SceneLoader.h"

#include <algorithm>
#include <chrono>
#include <sstream>

namespace Rukkus
{

namespace
{

constexpr float cStepSeconds = 0.02f;
/// The fighters settle into their stance first.
constexpr int cSettleSteps = 25;
/// A strike is over well within 0.6 s of the release.
constexpr int cFollowSteps = 30;
/// Seeds tried for the first frame to draw the wind-up asked for.
constexpr uint64_t cSeedsToTry = 64;

/// Remembers the fastest contact of the object it sits on with one fighter:
/// on the weapon and on the hand that holds it, whose contact up close lands
/// the weapon's blow too.
class StrikeProbe final : public eng::Component
{
public:
	eng::Ref<RK_Dependencies> fighter;
	float fastest = 0.0f;

	void OnCollisionEnter(const eng::Collision& collision) override
	{
		// By the parts' bodies: a part the hit has just cut off hangs elsewhere.
		const RK_Player* player = fighter != nullptr ? fighter->player.Get() : nullptr;
		if (player == nullptr || collision.rigidBody == nullptr)
			return;
		for (size_t part = 0; part < cBodyPartCount; ++part)
			if (player->Physics(static_cast<EBodyPart>(part)) == collision.rigidBody)
				fastest = std::max(fastest, collision.relativeVelocity.Length());
	}
};

/// Ground, the shared containers, the registry that makes the striker's head
/// track the dummy, the striker holding only the weapon and the dummy ahead.
std::string TrialScene(const StrikeTrial& trial)
{
	std::ostringstream scene;
	scene << R"({"objects": [
		{"name": "Ground", "layer": "Ground", "position": [0, -0.5, 0],
		 "components": [{"type": "BoxCollider", "size": [40, 1, 40], "friction": 0.8}]},
		{"name": "Containers", "components": [{"type": "CointainerManager", "particleContainer": "Containers/Particles",
			"dismemberContainer": "Containers/Dismembered", "weaponContainer": "Containers/Weapons"}],
		 "children": [{"name": "Particles"}, {"name": "Dismembered"}, {"name": "Weapons"}]},
		{"name": "Enemies", "components": [{"type": "EnemyManager", "player": "Striker"}]},
		{"template": "fighters/Fighter.json", "name": "Striker", "tag": "Player",
		 "overrides": {"": {"RK_Inputs": {"simpleAI": false, "isMobileMode": true}, "RK_Health": {"isEnemy": false},
		                    "RK_Weapons": {"weaponsHolder": ["Striker/Weapons_Holder/)"
	      << trial.weapon << R"("]}}}},
		{"template": "fighters/Fighter.json", "name": "Dummy", "position": [0, 0, )"
	      << trial.distance << R"(], "rotation": [0, 180, 0],
		 "overrides": {"": {"RK_Inputs": {"enabled": false}, "RK_Weapons": {"weaponsHolder": []}}}}]})";
	return scene.str();
}

/// Health lost or a part cut off; every fighter starts a trial at 100.
bool Hurt(const RK_Dependencies& fighter)
{
	if (fighter.health != nullptr && fighter.health->playerHealth < 100.0f)
		return true;
	for (size_t part = 0; part < cBodyPartCount; ++part)
		if (fighter.dismember != nullptr &&
		    fighter.dismember->IsSevered(fighter.player->Physics(static_cast<EBodyPart>(part))->GetSceneObject()))
			return true;
	return false;
}

RK_Dependencies* Fighter(eng::Scene& scene, std::string_view name)
{
	eng::SceneObject* top = scene.FindByPath(name);
	return top != nullptr ? top->GetComponent<RK_Dependencies>() : nullptr;
}

/// An engine with physics over the data folder, the trial's scene built.
struct TrialWorld
{
	explicit TrialWorld(const eng::ComponentRegistry& registry, const std::string& dataDir, uint64_t seed)
	    : engine(
	          [&]
	          {
		          eng::EngineSettings settings;
		          settings.dataDir = dataDir;
		          settings.fixedDeltaTime = cStepSeconds;
		          settings.seed = seed;
		          return settings;
	          }()),
	      loader(registry, dataDir)
	{
		eng::InstallPhysics(engine);
	}
	bool Build(const StrikeTrial& trial, std::string& outError)
	{
		const auto scene = loader.ParseScene(TrialScene(trial), "strike-trial.json", outError);
		if (!scene)
			return false;
		eng::SceneLoader::Build(*scene, engine.GetScene(), "StrikeTrial", -1);
		return true;
	}
	void Steps(int count)
	{
		for (int i = 0; i < count; ++i)
			engine.RunFrame(cStepSeconds);
	}

	eng::Engine engine;
	eng::SceneLoader loader;
};

} // namespace

StrikeResult RunStrike(const eng::ComponentRegistry& registry, const std::string& dataDir, const StrikeTrial& trial)
{
	StrikeResult result;
	if (!eng::LoadLayerSettings(dataDir + "/layers.json", result.error))
		return result;
	// The wind-up is drawn at the striker's first frame: take the first seed
	// that draws the one asked for.
	for (uint64_t seed = 1; seed <= cSeedsToTry; ++seed)
	{
		TrialWorld world(registry, dataDir, seed);
		if (!world.Build(trial, result.error))
			return result;
		world.Steps(1);
		RK_Dependencies* striker = Fighter(world.engine.GetScene(), "Striker");
		RK_Dependencies* dummy = Fighter(world.engine.GetScene(), "Dummy");
		if (striker == nullptr || dummy == nullptr || striker->controller == nullptr || striker->weapons == nullptr)
		{
			result.error = "the fighter template has no controller or weapon handling";
			return result;
		}
		if (striker->controller->GetRandomizeAtk() != trial.pose)
			continue;

		world.Steps(cSettleSteps);
		RK_WeaponAttributes* weapon = striker->weapons->HeldWeapon(false);
		if (weapon == nullptr || weapon->weaponPhysics == nullptr)
		{
			result.error = "the striker does not hold the " + trial.weapon;
			return result;
		}
		weapon->weaponPhysics->collisionDetection = trial.detection;
		result.hitSpeed = weapon->impactRequiredDamage;
		StrikeProbe& probe = weapon->GetSceneObject().AddComponent<StrikeProbe>();
		StrikeProbe& handProbe = striker->weapons->equipRight->GetSceneObject().AddComponent<StrikeProbe>();
		probe.fighter = handProbe.fighter = dummy;

		RK_Inputs& inputs = *striker->inputs;
		inputs.keyPunchRight_Input = true;
		world.Steps(trial.holdSteps);
		inputs.keyPunchRight_Input = false;
		const auto start = std::chrono::steady_clock::now();
		world.Steps(cFollowSteps);
		const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
		result.microsecondsPerStep = spent.count() / cFollowSteps;
		result.fastestContact = std::max(probe.fastest, handProbe.fastest);
		result.hurt = Hurt(*dummy);
		return result;
	}
	result.error = "no seed draws wind-up " + std::to_string(trial.pose);
	return result;
}

std::vector<std::string> WeaponSetNames(const eng::ComponentRegistry& registry, const std::string& dataDir,
                                        std::string& outError)
{
	std::vector<std::string> names;
	if (!eng::LoadLayerSettings(dataDir + "/layers.json", outError))
		return names;
	TrialWorld world(registry, dataDir, 1);
	eng::SceneLoader& loader = world.loader;
	const auto scene = loader.ParseScene(R"({"objects": [{"template": "fighters/Fighter.json", "name": "Fighter"}]})",
	                                     "set.json", outError);
	if (!scene)
		return names;
	eng::SceneLoader::Build(*scene, world.engine.GetScene(), "WeaponSet", -1);
	if (RK_Dependencies* fighter = Fighter(world.engine.GetScene(), "Fighter"); fighter && fighter->weapons)
		for (const eng::Ref<eng::SceneObject>& weapon : fighter->weapons->weaponsHolder)
			if (weapon != nullptr)
				names.push_back(weapon->name);
	return names;
}

} // namespace Rukkus
