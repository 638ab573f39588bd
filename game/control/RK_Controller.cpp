/*
 * Turns a fighter's inputs into forces and joint targets. The frame update derives a walking
 * direction from the keys and the camera and smooths it; the physics step then moves, turns, jumps
 * and kneels, and after that runs the head, arm and leg actions. Both stages stop unless the hub
 * is wired, which is why the steps use its inputs, state, player and procedural parts without
 * checking them again. Turning goes through the root joint, whose target is relative to the pose
 * recorded at start.
 */
#include "control/RK_Controller.h"

#include "body/RK_Dependencies.h"
#include "body/RK_Player.h"
#include "body/RK_State.h"
#include "camera/RK_Camera.h"
#include "control/RK_GrabDetector.h"
#include "control/ShieldObject.h"
#include "core/StepSeconds.h"
#include "effects/RK_Sound.h"
#include "input/RK_Inputs.h"
#include "match/EnemyManager.h"
#include "motion/JointPose.h"
#include "motion/RK_Procedural.h"
#include "motion/Shooting.h"

#include "eng/Camera.h"
#include "eng/ComponentRegistry.h"
#include "eng/ConfigurableJoint.h"
#include "eng/Engine.h"
#include "eng/RigidBody.h"
#include "eng/SceneObject.h"

#include <cmath>
#include <optional>

namespace Rukkus
{

namespace
{

/// Kneeling: both thighs forward and the shins folded back under them.
constexpr JointPose::PartPose cKneel[] = {
    {EBodyPart::LegLeft, {100.0f, 0.0f, 0.0f}, 8.0f},
    {EBodyPart::FootLeft, {-130.0f, 0.0f, 0.0f}, 8.0f},
    {EBodyPart::LegRight, {100.0f, 0.0f, 0.0f}, 8.0f},
    {EBodyPart::FootRight, {-130.0f, 0.0f, 0.0f}, 8.0f},
};

// Dropping the height keeps a camera that looks up or down from tilting the walking direction or
// the facing.
eng::Vec3 Flattened(eng::Vec3 v) { return {v.x, 0.0f, v.z}; }

/// The camera the player sees through: the free view while it is in use,
/// else the fighter's follow camera.
const eng::Camera* SeenCamera(const RK_Camera& camera, const eng::Scene& scene)
{
	const eng::Camera* main = eng::Camera::GetMain(scene);
	return main != nullptr ? main : camera.followCamera.Get();
}

/// The keys walk and the fighter turns as seen through the camera: in orbit
/// mode, and in a free view, which may look from anywhere.
bool MovesAsSeen(const RK_Camera& camera, const eng::Camera* seen)
{
	return camera.cameraRotation || seen != camera.followCamera.Get();
}

/// The horizontal vector `from` turned toward `to` about the world's up axis
/// by the fraction t of the angle between them, its length eased by t too.
/// A plain slerp turns two opposite vectors about any axis square to them:
/// walking right and then left would swing the smoothed direction through
/// straight up, and the push along it would throw the fighter into the sky.
eng::Vec3 TurnedToward(eng::Vec3 from, eng::Vec3 to, float t)
{
	// Callers pass a smoothness times the frame time, which can exceed 1 on a long frame and would
	// then turn past the goal.
	t = eng::Clamp01(t);
	// A zero vector has no direction to turn from or to, so only its length can be blended.
	if (from.IsZero() || to.IsZero())
		return eng::Lerp(from, to, t);
	// Signed angle from `from` to `to` about +y (a turn about +y takes +x toward -z).
	const float angle = std::atan2(from.z * to.x - from.x * to.z, from.x * to.x + from.z * to.z);
	// From +x to -z the angle is +90 degrees, so t = 0.5 gives 45 degrees. From +x to -x it is
	// half a turn, which stays in the horizontal plane.
	const eng::Vec3 turned = eng::Quat::AngleAxis(angle * t * eng::cRadToDeg, eng::Vec3::Up()) * from.Normalized();
	return turned * eng::Lerp(from.Length(), to.Length(), t);
}

/// The vector clipped to a horizontal length of at most limit.
eng::Vec3 Clipped(eng::Vec3 v, float limit)
{
	const float length = v.Length();
	if (length <= limit)
		return v;
	// With a limit of 5, (6, 0, 8) has length 10 and becomes (3, 0, 4).
	return {v.x * limit / length, 0.0f, v.z * limit / length};
}

} // namespace

void RK_Controller::OnStart()
{
	// Recorded before the physics steps can turn the hips, because later joint targets are
	// computed against this pose.
	RecordRootFrame();
	EnemyManager::NamedOrShared(enemyManager);
	if (HuntsThePlayer())
		TrackThePlayer();
	randomizeAtk = GetScene().GetEngine().GetRandom().Range(0, 2);
	SetupHeadTrack();
}

bool RK_Controller::IsWired() const
{
	// Covers only what the steps use unconditionally. The camera, the sound and the head tracker
	// are optional and are checked where they are used.
	const RK_Dependencies* hub = dependencies.Get();
	return hub != nullptr && hub->inputs != nullptr && hub->state != nullptr && hub->player != nullptr &&
	       hub->procedural != nullptr && hub->player->rootPhysics != nullptr && hub->player->rootJoint != nullptr;
}

std::function<bool()> RK_Controller::GroundedOnce() const
{
	// The answer is stored inside the returned function, so the ground is probed at most once and
	// only when someone asks. A function kept for a later step would repeat the old answer, and
	// since it captures this controller it must not outlive it.
	return [this, probe = std::optional<bool>()]() mutable
	{
		if (!probe)
			probe = dependencies->state->Grounded();
		return *probe;
	};
}

void RK_Controller::OnUpdate()
{
	if (IsWired())
		Direction();
}

void RK_Controller::OnFixedUpdate()
{
	if (!IsWired())
		return;
	const RK_State& state = *dependencies->state;
	// These four also need the active state; the group below runs without it.
	if (state.isAlive && state.active && !state.isKnockedOut)
	{
		Move();
		Rotate();
		Jump();
		Kneel();
	}
	if (state.isAlive && !state.isKnockedOut)
	{
		HeadTracking();
		Reach();
		Punch();
		Kick();
	}
	// Runs outside both conditions, so grabbing is still processed for a fighter that is knocked
	// out or dead.
	Grab();
}

void RK_Controller::OnDestroy() { StopAllSequences(); }

void RK_Controller::Direction()
{
	const RK_Inputs& inputs = *dependencies->inputs;
	eng::Vec3 raw = moveDir;
	const RK_Camera* camera = dependencies->playerCamera.Get();
	if (!inputs.simpleAI && camera != nullptr)
	{
		const eng::Vec2 keys = inputs.key_Inputs;
		const eng::Camera* seen = SeenCamera(*camera, GetScene());
		if (seen != nullptr && MovesAsSeen(*camera, seen))
		{
			const eng::SceneObject& view = seen->GetSceneObject();
			raw = Flattened(view.Forward() * keys.y + view.Right() * keys.x);
		}
		else
			raw = {-camera->offset * keys.x, 0.0f, -camera->offset * keys.y};
		// Only the direction survives: (0.3, 0, 0.4) becomes (0.6, 0, 0.8), so a half-tilted stick
		// walks at full speed. The threshold avoids dividing by a length near zero.
		moveDir = raw.Length() > 1e-5f ? raw / raw.Length() : eng::Vec3{};
	}

	const float dt = GetScene().GetEngine().GetTime().deltaTime;
	if (moveDir.IsZero())
	{
		// Without input the smoothed direction dies away only on the ground; in the air it keeps
		// its last value.
		if (dependencies->state->Grounded())
			moveDirAcceleration = TurnedToward(moveDirAcceleration, eng::Vec3{}, deccelerationSmoothness * dt);
	}
	else
		moveDirAcceleration = TurnedToward(moveDirAcceleration, moveDir, accelerationSmoothness * dt);
}

void RK_Controller::Move()
{
	if (!enableMove || kicking)
		return;
	eng::RigidBody& root = *dependencies->player->rootPhysics;
	RK_Procedural& procedural = *dependencies->procedural;
	const eng::Vec3 source = velocityMode ? moveDirAcceleration : moveDir;
	const eng::Vec3 walkVector = Clipped(source * moveVelocity, maximumVelocity);
	const eng::Vec3 runVector = Clipped(source * runVelocity, maximumVelocity);
	const bool run = dependencies->inputs->keyRun_Input;

	if (moveDir.IsZero())
	{
		// No force is applied without a direction, so this method does not brake the fighter. The
		// running flag outlasts the movement for as long as the run key is held.
		if (!run)
			running = false;
		return;
	}

	eng::Vec3 target;
	if (!dependencies->state->Grounded())
	{
		// The factor comes after the clipping, so airborne speed may exceed the maximum: a limit
		// of 5 allows 6.
		target = walkVector * 1.2f;
		procedural.stepDuration = procedural.stepDurationRecord;
		procedural.stepHeight = procedural.stepHeightRecord;
		running = false;
	}
	else if (run)
	{
		target = runVector;
		// Scaled from the recorded values, not the current ones, so repeated running steps do not
		// compound the change.
		procedural.stepDuration = procedural.stepDurationRecord * 0.4f;
		procedural.stepHeight = procedural.stepHeightRecord * 3.0f;
		running = true;
	}
	else
	{
		target = walkVector;
		procedural.stepDuration = procedural.stepDurationRecord;
		procedural.stepHeight = procedural.stepHeightRecord;
		running = false;
	}

	// A velocity change ignores mass and step length: at 2 m/s with a target of 5 it adds 3 at
	// once. The other mode accelerates instead, so a target of 3 at 4 m/s gives 30 - 4 = 26 m/s².
	// The target has no height, so neither mode alters the vertical speed.
	const eng::Vec3 v = root.GetVelocity();
	if (velocityMode)
		root.AddForce({target.x - v.x, target.y, target.z - v.z}, eng::EForceMode::VelocityChange);
	else
		root.AddForce({10.0f * target.x - v.x, 10.0f * target.y, 10.0f * target.z - v.z},
		              eng::EForceMode::Acceleration);
}

void RK_Controller::RecordRootFrame()
{
	const RK_Player* player = dependencies != nullptr ? dependencies->player.Get() : nullptr;
	if (player == nullptr || player->rootPhysics == nullptr || player->rootJoint == nullptr)
		return;
	rootRestRotation = player->rootPhysics->GetSceneObject().GetRotation();
	const eng::RigidBody* anchor = player->rootJoint->connectedBody.Get();
	anchorRestRotation = anchor != nullptr ? anchor->GetSceneObject().GetRotation() : eng::Quat::Identity();
}

eng::Quat RK_Controller::RootTargetFacing(eng::Quat facing) const
{
	// The root joint's target is measured from the hips' pose when the joint
	// was made, carried along by whatever the joint is anchored to. A fighter
	// placed facing anywhere but +z would otherwise turn by its own placement
	// twice and show its back to what it turns to.
	const eng::RigidBody* anchor = dependencies->player->rootJoint->connectedBody.Get();
	// How far the anchor has turned since the start; a joint anchored to the world has no such
	// turn.
	const eng::Quat anchorTurn = anchor != nullptr
	                                 ? anchor->GetSceneObject().GetRotation() * eng::Inverse(anchorRestRotation)
	                                 : eng::Quat::Identity();
	// For a fighter placed at a yaw of 90 degrees with an unturned anchor, facing 90 gives the
	// identity, which holds the starting pose, and facing 180 gives -90.
	return eng::Inverse(facing) * anchorTurn * rootRestRotation;
}

void RK_Controller::TurnToward(eng::Quat facing)
{
	// Remembered because TrackerFacing falls back on it when there is no head tracker.
	rotation = facing;
	JointPose::Ease(dependencies->player->rootJoint.Get(), RootTargetFacing(facing), turnSmoothness, StepSeconds());
}

eng::Quat RK_Controller::TrackerFacing() const
{
	if (headTracker == nullptr)
		return rotation;
	return eng::Quat::LookRotation(Flattened(headTracker->Forward()));
}

float RK_Controller::DistanceToTarget() const
{
	// Zero fails the tests for more than 1.5 m in Rotate, so a fighter with nothing to track does
	// not turn by them.
	if (trackObject == nullptr)
		return 0.0f;
	return eng::Distance(dependencies->player->rootPhysics->GetPosition(), trackObject->GetPosition());
}

void RK_Controller::Rotate()
{
	if (!enableRotate)
		return;
	const RK_Inputs& inputs = *dependencies->inputs;
	const RK_State& state = *dependencies->state;
	const bool shooting = ShootingLeft(*dependencies) || ShootingRight(*dependencies);
	const bool grabbing = grabbingLeft || grabbingRight;
	const bool hasMove = moveDir.Length() > 0.0f;

	if (inputs.simpleAI)
	{
		if (headTracking && DistanceToTarget() > 1.5f)
			TurnToward(TrackerFacing());
		return;
	}

	const RK_Camera* camera = dependencies->playerCamera.Get();
	// SeenCamera falls back on the follow camera, so this check also guarantees that the camera
	// used below exists.
	if (camera == nullptr || camera->followCamera == nullptr)
		return;
	const eng::Camera* seen = SeenCamera(*camera, GetScene());
	const bool asSeen = MovesAsSeen(*camera, seen);
	camDir = Flattened(seen->GetSceneObject().Forward());
	// Shooting outranks movement, and movement outranks tracking. Inside 1.5 m tracking stops
	// here, where small shifts of a close target would swing the facing widely.
	if (hasMove && asSeen && !shooting)
		TurnToward(eng::Quat::LookRotation(moveDir));
	else if (shooting)
		TurnToward(eng::Quat::LookRotation(camDir));
	else if (headTracking && asSeen && state.balanced && DistanceToTarget() > 1.5f && !grabbing)
		TurnToward(TrackerFacing());

	// In the fixed-angle view the look control turns the fighter; in a free
	// view it turns the camera alone.
	if (asSeen)
		return;
	if (inputs.keyLook_Input)
	{
		eng::ConfigurableJoint& rootJoint = *dependencies->player->rootJoint;
		eng::Vec3 angles = rootJoint.targetRotation.EulerAngles();
		// Adds to the joint's present target instead of easing toward a facing, so the remembered
		// facing is not updated by this control.
		angles.y += turnSmoothness * 1.1f * inputs.mouse_Inputs.x * StepSeconds();
		rootJoint.targetRotation = eng::Quat::Euler(angles);
	}
	else if (hasMove)
		TurnToward(eng::Quat::LookRotation(moveDir));
	else if (headTracking && !grabbing && state.balanced)
		TurnToward(TrackerFacing());
}

void RK_Controller::Jump()
{
	if (!enableJump)
		return;
	const RK_Player& player = *dependencies->player;
	if (!jumping && dependencies->inputs->keyJump_Input && dependencies->state->Grounded())
	{
		jumping = true;
		PlayJumpSound();
	}
	if (jumping)
	{
		jumpTimer += StepSeconds();
		eng::RigidBody& root = *player.rootPhysics;
		// The push repeats on each step until the timer passes the duration: 0.05 s at 0.02 s
		// steps gives three pushes. The cap below limits only the upward speed and keeps the
		// horizontal motion.
		root.AddForce({0.0f, jumpVelocity, 0.0f}, eng::EForceMode::VelocityChange);
		const eng::Vec3 v = root.GetVelocity();
		if (v.y > maximumJumpVelocity)
			root.SetVelocity({v.x, maximumJumpVelocity, v.z});
		if (dependencies->state->isKnockedOut)
		{
			jumping = false;
			jumpTimer = 0.0f;
		}
	}
	if (jumpTimer > jumpDuration)
	{
		jumping = false;
		jumpTimer = 0.0f;
	}
}

void RK_Controller::PlayJumpSound()
{
	RK_Sound* sound = dependencies->sound.Get();
	const RK_Player* player = dependencies->player.Get();
	if (sound != nullptr && player != nullptr && player->headPhysics != nullptr)
		sound->PlayAt(RK_Sound::PickClip(sound->jumpSounds), player->headPhysics->GetPosition());
}

void RK_Controller::Kneel()
{
	if (!enableKneel)
		return;
	if (!dependencies->inputs->keyKneel_Input)
	{
		kneeling = false;
		return;
	}
	kneeling = true;
	// The pose is eased a little further on each step while the key is held; releasing it only
	// clears the flag, and nothing here moves the legs back.
	JointPose::EasePose(*dependencies->player, cKneel, StepSeconds());
}

void RK_Controller::Register(eng::ComponentRegistry& registry)
{
	using C = RK_Controller;
	// Timers and action flags are left out because the steps manage them. The walking direction is
	// listed, and a value set there lasts for a fighter with simpleAI, whose keys are not read.
	registry.Register<C>("RK_Controller")
	    .Field("dependencies", &C::dependencies)
	    .Field("enableMove", &C::enableMove)
	    .Field("velocityMode", &C::velocityMode)
	    .Field("moveVelocity", &C::moveVelocity)
	    .Field("runVelocity", &C::runVelocity)
	    .Field("maximumVelocity", &C::maximumVelocity)
	    .Field("accelerationSmoothness", &C::accelerationSmoothness)
	    .Field("deccelerationSmoothness", &C::deccelerationSmoothness)
	    .Field("moveDir", &C::moveDir)
	    .Field("enableRotate", &C::enableRotate)
	    .Field("turnSmoothness", &C::turnSmoothness)
	    .Field("enableJump", &C::enableJump)
	    .Field("jumpVelocity", &C::jumpVelocity)
	    .Field("maximumJumpVelocity", &C::maximumJumpVelocity)
	    .Field("jumpDuration", &C::jumpDuration)
	    .Field("enableKneel", &C::enableKneel)
	    .Field("enableHeadTracking", &C::enableHeadTracking)
	    .Field("headTracker", &C::headTracker)
	    .Field("headTrackDistance", &C::headTrackDistance)
	    .Field("lookAtSpeed", &C::lookAtSpeed)
	    .Field("enableReach", &C::enableReach)
	    .Field("reachSensitivity", &C::reachSensitivity)
	    .Field("enableGrab", &C::enableGrab)
	    .Field("grabForce", &C::grabForce)
	    .Field("grabDetectLeft", &C::grabDetectLeft)
	    .Field("grabDetectRight", &C::grabDetectRight)
	    .Field("grabLeft", &C::grabLeft)
	    .Field("grabRight", &C::grabRight)
	    .Field("enablePunch", &C::enablePunch)
	    .Field("punchForce", &C::punchForce)
	    .Field("enableKick", &C::enableKick)
	    .Field("kickForce", &C::kickForce)
	    .Field("supportForce", &C::supportForce)
	    .Field("leftShoe", &C::leftShoe)
	    .Field("rightShoe", &C::rightShoe)
	    .Field("shieldObject", &C::shieldObject);
}

} // namespace Rukkus
