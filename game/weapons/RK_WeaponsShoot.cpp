// Aiming and firing: a hand whose aim button is held turns its tracker toward
// the point under the aiming cross; with a gun the arm is stiffened and
// steered after the tracker, and the gun fires at that point every fireRate
// seconds while the button stays held.

#include "body/FighterLayer.h"
#include "body/RK_Dependencies.h"
#include "body/RK_Player.h"
#include "body/RK_State.h"
#include "damage/RK_Health.h"
#include "damage/RK_ImpactDetect.h"
#include "effects/RK_Sound.h"
#include "motion/JointPose.h"
#include "motion/RK_Procedural.h"
#include "weapons/RK_WeaponAttributes.h"
#include "weapons/RK_Weapons.h"
#include "weapons/RK_WeaponsHand.h"

#include "eng/Camera.h"
#include "eng/Scene.h"
#include "eng/Screen.h"
#include "eng/UiSystem.h"

namespace Rukkus
{

namespace
{

/// Rate at which an aiming arm eases after its tracker, per second.
constexpr float cAimArmRate = 30.0f;
/// Seconds from a burst gun's hit to the sever of the part it struck.
constexpr float cBurstSeverSeconds = 0.1f;
/// How far ahead the trackers look while nothing lies under the cross.
constexpr float cAimAheadDistance = 100.0f;

void Spawn(eng::Scene& scene, const eng::TemplateRef& effect, eng::Vec3 at, eng::Quat rotation,
           const eng::Ref<eng::SceneObject>& parent)
{
	if (effect)
		scene.Instantiate(*effect, at, rotation, parent.Get());
}

} // namespace

// --- Aiming, every physics step ---------------------------------------------------------

void RK_Weapons::WeaponAim()
{
	AimHand(Left());
	AimHand(Right());
}

void RK_Weapons::RecordArmFrame(const Hand& hand)
{
	const RK_Player* player = dependencies != nullptr ? dependencies->player.Get() : nullptr;
	const eng::ConfigurableJoint* joint = player != nullptr ? player->Joint(hand.arm) : nullptr;
	const eng::RigidBody* chest = player != nullptr ? player->bodyUpperPhysics.Get() : nullptr;
	if (joint == nullptr || chest == nullptr)
		return;
	const eng::Quat start = eng::Inverse(chest->GetSceneObject().GetRotation()) * joint->GetSceneObject().GetRotation();
	const eng::Vec3 secondary = joint->secondaryAxis.Normalized();
	this->*hand.armFrame = start * eng::Quat::LookRotation(eng::Cross(joint->axis, secondary), secondary);
}

eng::Vec3 RK_Weapons::AimPoint() const
{
	if (raycastHitObject)
		return shootDir;
	// A direction taken as a point: far ahead of the world's origin, which
	// from anywhere near it is straight ahead of the hips.
	const RK_Player* player = dependencies->player.Get();
	const eng::RigidBody* root = player != nullptr ? player->rootPhysics.Get() : nullptr;
	return root != nullptr ? root->GetSceneObject().Forward() * cAimAheadDistance : eng::Vec3{};
}

void RK_Weapons::AimHand(const Hand& hand)
{
	const RK_Inputs* inputs = dependencies->inputs.Get();
	RK_Player* player = dependencies->player.Get();
	if (inputs == nullptr || player == nullptr)
		return;
	if (this->*hand.assigned && inputs->*hand.aimButton)
	{
		eng::SceneObject* tracker = (this->*hand.tracker).Get();
		if (tracker != nullptr)
		{
			const eng::Vec3 look = AimPoint() - tracker->GetPosition();
			if (!look.IsZero())
				tracker->SetRotation(eng::Quat::LookRotation(look.Normalized()));
			if (const eng::SceneObject* point = (this->*hand.trackerPoint).Get())
				tracker->SetPosition(point->GetPosition());
		}
		const RK_WeaponAttributes* weapon = HeldWeapon(hand);
		if (weapon == nullptr || !weapon->isGun)
			return;
		// A gun the fighter started with has left the cross hidden until now.
		if (!(this->*hand.shooting) && crossHair != nullptr && !crossHair->IsActiveSelf())
			ShowCross(true);
		this->*hand.shooting = true;
		JointPose::ApplyDrive(player->bodyLowerJoint, player->bodyPoseJointDrive);
		JointPose::ApplyDrive(player->bodyUpperJoint, player->bodyPoseJointDrive);
		JointPose::ApplyDrive(player->*RK_Player::Fields(hand.arm).joint, player->armsPoseJointDrive);
		JointPose::ApplyDrive(player->*RK_Player::Fields(hand.hand).joint, player->armsPoseJointDrive);
		const eng::RigidBody* chest = player->bodyUpperPhysics.Get();
		if (tracker != nullptr && chest != nullptr)
		{
			// The tracker's turn away from the chest's own, carried into the
			// arm joint's frame and put on top of the straight-ahead pose: the
			// arm turns about the shoulder as the aim turns about the chest,
			// whichever way the chest leans. A muzzle set at an angle in the
			// fist (a rifle carried muzzle up) is allowed for, so that the
			// barrel, not the fist, points at the aim.
			const eng::Quat frame = this->*hand.armFrame;
			const eng::SceneObject* barrel = weapon->shootPoint.Get();
			const eng::Quat muzzle = barrel != nullptr
			                             ? eng::Inverse(weapon->GetSceneObject().GetRotation()) * barrel->GetRotation()
			                             : eng::Quat::Identity();
			const eng::Quat turn =
			    muzzle * eng::Inverse(tracker->GetLocalRotation()) * chest->GetSceneObject().GetLocalRotation();
			const eng::Quat aim = this->*hand.trackerRest * eng::Inverse(frame) * turn * frame;
			JointPose::EaseStep(player->*RK_Player::Fields(hand.arm).joint, aim, cAimArmRate);
		}
		return;
	}
	if (!(this->*hand.shooting))
		return;
	// Stopped aiming a gun, let go of it or lost it: the arm goes back to rest.
	this->*hand.shooting = false;
	if (RK_Procedural* procedural = dependencies->procedural.Get())
		if (eng::ConfigurableJoint* arm = player->Joint(hand.arm))
			arm->targetRotation = procedural->RestTarget(hand.arm);
	for (const EBodyPart part : {EBodyPart::BodyLower, EBodyPart::BodyUpper, hand.arm, hand.hand})
		player->ApplyStandingDrive(part);
}

// --- Firing, every frame ----------------------------------------------------------------

void RK_Weapons::WeaponShoot()
{
	const RK_Inputs* inputs = dependencies->inputs.Get();
	if (inputs == nullptr || !(weaponAssignedLeft || weaponAssignedRight) ||
	    !(inputs->mouseLeft_input || inputs->mouseRight_input))
		return;
	const std::optional<eng::RaycastHit> aimed = CrossRay();
	raycastHitObject = aimed.has_value();
	if (!aimed)
		return;
	shootDir = aimed->point;
	FireHand(Left());
	FireHand(Right());
}

std::optional<eng::RaycastHit> RK_Weapons::CrossRay() const
{
	// The camera the player sees the cross on, which is not the follow camera
	// while another view is shown (the Sandbox's free camera): a shot goes
	// where the cross on the screen points.
	const eng::Camera* camera = eng::Camera::GetMain(GetScene());
	const eng::UiElement* cross = crossHair != nullptr ? crossHair->GetComponent<eng::UiElement>() : nullptr;
	eng::PhysicsWorld* world = eng::PhysicsWorld::Find(GetScene());
	if (camera == nullptr || cross == nullptr || world == nullptr)
		return std::nullopt;
	// Where the cross sits, shown or not: a gun the fighter starts with aims
	// there too.
	const eng::Vec2 screen = eng::Screen::GetSize();
	const eng::Ray ray = camera->ScreenPointToRay(eng::UiSystem::Locate(*cross, screen).Center(), screen);
	eng::RaycastHit hit;
	const eng::LayerMask throughPlayer{~playerLayer.bits};
	if (!world->Raycast(ray.origin, ray.direction, hit, std::numeric_limits<float>::infinity(), throughPlayer))
		return std::nullopt;
	return hit;
}

void RK_Weapons::FireHand(const Hand& hand)
{
	const RK_WeaponAttributes* gun = HeldWeapon(hand);
	if (gun == nullptr || !gun->isGun || !(dependencies->inputs.Get()->*hand.aimButton) || this->*hand.shot)
		return;
	this->*hand.shot = true;
	Invoke(hand.shotRateCall, gun->fireRate, [this, &hand] { (this->*hand.shotRate)(); });

	const eng::SceneObject* muzzle = gun->shootPoint.Get();
	eng::PhysicsWorld* world = eng::PhysicsWorld::Find(GetScene());
	eng::RaycastHit hit;
	if (muzzle == nullptr || world == nullptr ||
	    !world->Raycast(muzzle->GetPosition(), (shootDir - muzzle->GetPosition()).Normalized(), hit))
		return;
	ApplyHit(hand, *gun, hit);
}

void RK_Weapons::ApplyHit(const Hand& hand, const RK_WeaponAttributes& gun, const eng::RaycastHit& hit)
{
	eng::SceneObject& struck = *hit.sceneObject;
	this->*hand.hitObject = &struck;
	if (hit.rigidBody != nullptr)
		hit.rigidBody->AddForce(-hit.normal * gun.hitForce, eng::EForceMode::Impulse);

	eng::Scene& scene = GetScene();
	const eng::SceneObject& muzzle = *gun.shootPoint;
	Spawn(scene, muzzleFlash, muzzle.GetPosition(), eng::Quat::Identity(), particleContainer);
	if (const eng::SceneObject* ejector = gun.shellPoint.Get())
		Spawn(scene, gun.shell, ejector->GetPosition(), ejector->GetRotation(), shellContainer);
	const RK_Player* body = dependencies->player.Get();
	if (eng::RigidBody* palm = body != nullptr ? body->Physics(hand.hand) : nullptr)
	{
		const eng::SceneObject& part = palm->GetSceneObject();
		palm->AddForce(part.Up() * gun.recoilForce - part.Forward(), eng::EForceMode::Impulse);
	}

	RK_State* state = dependencies->state.Get();
	const eng::Ref<eng::SceneObject> effects = state != nullptr ? state->particleContainer : nullptr;
	const bool onFighter = IsFighterLayer(struck.layer);
	RK_Dependencies* target = RK_Dependencies::Of(struck);
	if (onFighter && target != nullptr && target != dependencies.Get())
	{
		const EBodyRegion region = RegionOf(*target, struck);
		if (RK_Health* health = target->health.Get(); health != nullptr && region != EBodyRegion::None)
			health->SetDamage(gun.ShotDamage(region));
		// A head shot that kills still shows: the death is only recorded in the
		// late update that follows.
		const RK_State* targetState = target->state.Get();
		if (region == EBodyRegion::Head && targetState != nullptr && targetState->isAlive)
			Spawn(scene, gun.headShotParticle, hit.point, eng::Quat::Identity(), effects);
		if (gun.burst && struck.GetComponent<RK_ImpactDetect>() != nullptr)
			Invoke(hand.severCall, cBurstSeverSeconds, [this, &hand] { (this->*hand.sever)(); });
	}
	Spawn(scene, onFighter ? gun.hitPlayerParticle : gun.hitObjectParticle, hit.point, eng::Quat::Identity(), effects);

	if (RK_Sound* sound = dependencies->sound.Get())
	{
		sound->PlayAt(onFighter ? gun.bulletHitPlayerSound : gun.bulletHitObjectSound, hit.point);
		sound->PlayAt(RK_Sound::PickClip(gun.gunSounds), gun.GetSceneObject().GetPosition());
	}
}

void RK_Weapons::shotRateLeft() { shotLeft = false; }
void RK_Weapons::shotRateRight() { shotRight = false; }

void RK_Weapons::WeaponLeftSever() { SeverLastHit(Left()); }
void RK_Weapons::WeaponRightSever() { SeverLastHit(Right()); }

void RK_Weapons::SeverLastHit(const Hand& hand)
{
	if (eng::SceneObject* struck = (this->*hand.hitObject).Get())
		if (RK_ImpactDetect* part = struck->GetComponent<RK_ImpactDetect>())
			part->DismemberOnCommand();
}

} // namespace Rukkus
