#pragma once

#include "eng/Component.h"
#include "eng/FieldCodec.h"
#include "eng/Math.h"
#include "eng/Object.h"

#include <optional>
#include <vector>

namespace eng
{
class ComponentRegistry;
class RigidBody;
class SceneObject;
class SoundEmitter;
} // namespace eng

namespace Rukkus
{

class RK_Dependencies;

/// Brings back a fighter that fell off the arena: once its hips drop below a
/// height the whole ragdoll is frozen, carried to the reset point with its
/// camera, and let go again in the next frame, with an effect and a sound.
/// A dead enemy that falls is switched off instead. Where the arena asks for
/// it, a fighter caught over its edge (nothing but the drop under its hips,
/// and they no higher than a lying fighter's over the floor they left)
/// counts as fallen once it has hung there for hangingSeconds.
class RK_OutOfBounds : public eng::Component
{
public:
	/// Makes the component known to the scene loader with the fields scene data may set.
	static void Register(eng::ComponentRegistry& registry);

	eng::Ref<RK_Dependencies> dependencies;
	/// Where the fighter is put back; the shared containers' reset point when none.
	eng::Ref<eng::SceneObject> resetPoint;
	/// Give the bodies their falling velocity back after the reset.
	bool maintainVelocity = false;
	/// World height below which the hips count as out of bounds, default -20.
	float outOfBoundsHeight = -20.0f;
	/// Seconds a fighter may hang over the edge before it counts as fallen;
	/// 0, the default, never: it hangs until it climbs back or drops.
	float hangingSeconds = 0.0f;
	/// This fighter's camera is carried along with it.
	bool cameraFollowsThisPlayer = true;
	/// Carry the camera in the same step instead of letting it chase.
	bool instantCameraUpdate = true;
	eng::Ref<eng::SceneObject> particleContainer;
	eng::Ref<eng::SceneObject> particlePoint;
	eng::TemplateRef resetParticle;
	eng::Ref<eng::SoundEmitter> resetAudioSource;

	/// Takes what the scene data left unset from the shared containers.
	void OnStart() override;
	/// Freezes and carries a fallen fighter, or switches off a dead enemy.
	void OnFixedUpdate() override;
	/// Lets a carried fighter go again.
	void OnLateUpdate() override;

private:
	/// Notes where the hips stand over their container as the fighter was placed.
	void RecordStance();
	/// The camera carried along, when this fighter has one and carries it.
	eng::SceneObject* CarriedCamera() const;
	/// Where the hips go back down: the reset point, or the nearest spot
	/// around it clear of every other fighter.
	eng::Vec3 ClearSpotNear(eng::Vec3 resetAt) const;
	/// Times a hang over the edge this step; true once it has lasted hangingSeconds.
	bool HungTooLong(const RK_Dependencies& hub);

	bool checkedTrigger = false;
	bool resetCompleted = false;
	std::vector<eng::Ref<eng::RigidBody>> playerPhysics;
	/// Whether each of them was kinematic before the freeze.
	std::vector<bool> wasKinematic;
	eng::Vec3 storedVelocity;
	eng::Vec3 storedCameraOffset;
	eng::Vec3 hipsAboveContainer;
	/// Height of the ground last found straight under the hips; none before
	/// any was.
	std::optional<float> floorHeight;
	/// How long the fighter has hung over the edge without a break.
	float hangingFor = 0.0f;
};

} // namespace Rukkus
