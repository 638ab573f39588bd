#include "weapons/RK_WeaponAttributes.h"

#include "body/RK_Dependencies.h"
#include "body/RK_Player.h"
#include "damage/RK_Health.h"
#include "damage/RK_ImpactDetect.h"
#include "effects/RK_OutOfBounds.h"

#include "eng/ConfigurableJoint.h"
#include "eng/FixedJoint.h"
#include "eng/Layers.h"
#include "eng/Scene.h"

#include <array>
#include <functional>

namespace Rukkus
{

namespace
{

/// Seconds a fresh pierce holds whatever pulls on it.
constexpr float cPierceArmSeconds = 0.3f;

bool IsLayer(int layer, const char* name)
{
	const std::optional<int> named = eng::Layers::NameToLayer(name);
	return named.has_value() && *named == layer;
}

bool IsFighterLayer(int layer) { return IsLayer(layer, "Rukkus") || IsLayer(layer, "Rukkus (Other)"); }

/// Runs visit on the object and every object below it.
void ForTree(eng::SceneObject& object, const std::function<void(eng::SceneObject&)>& visit)
{
	visit(object);
	for (eng::SceneObject* child : object.GetChildren())
		ForTree(*child, visit);
}

} // namespace

void RK_WeaponAttributes::OnStart() { thisWeaponLayerRecord = GetSceneObject().layer; }

void RK_WeaponAttributes::OnCollisionEnter(const eng::Collision& collision)
{
	// A held weapon hangs in its holder's tree, so it never strikes its holder.
	if (collision.sceneObject == nullptr || &collision.sceneObject->GetRoot() == &GetSceneObject().GetRoot())
		return;
	const bool hits = collision.relativeVelocity.Length() >= impactRequiredDamage;
	if (hits && isBlade)
		Sever(collision);
	else if (hits)
		Hit(collision);
	Pierce(collision);
}

void RK_WeaponAttributes::Sever(const eng::Collision& collision) const
{
	if (RK_ImpactDetect* part = collision.sceneObject->GetComponent<RK_ImpactDetect>())
		part->DismemberOnCommand();
}

void RK_WeaponAttributes::Hit(const eng::Collision& collision) const
{
	RK_Dependencies* fighter = RK_Dependencies::Of(*collision.sceneObject);
	RK_Health* health = fighter != nullptr ? fighter->health.Get() : nullptr;
	if (health == nullptr)
		return;
	if (const float damage = RegionDamage(*fighter, *collision.sceneObject); damage > 0.0f)
		health->SetDamage(damage);
}

float RK_WeaponAttributes::RegionDamage(const RK_Dependencies& fighter, const eng::SceneObject& struck) const
{
	const RK_Player* player = fighter.player.Get();
	if (player == nullptr)
		return 0.0f;
	using B = EBodyPart;
	static constexpr std::array<B, 3> cTrunk{B::Root, B::BodyLower, B::BodyUpper};
	static constexpr std::array<B, 8> cLimbs{B::ArmLeft, B::ArmRight, B::HandLeft, B::HandRight,
	                                         B::LegLeft, B::LegRight, B::FootLeft, B::FootRight};
	auto is = [&](B part)
	{
		const eng::RigidBody* body = player->Physics(part);
		return body != nullptr && &body->GetSceneObject() == &struck;
	};
	if (is(B::Head))
		return headHitDamage;
	for (const B part : cTrunk)
		if (is(part))
			return bodyHitDamage;
	for (const B part : cLimbs)
		if (is(part))
			return limbHitDamage;
	return 0.0f;
}

void RK_WeaponAttributes::Pierce(const eng::Collision& collision)
{
	const int layer = collision.layer;
	const bool fighter = IsFighterLayer(layer);
	if (!canPierce || pierced || collision.relativeVelocity.Length() < pierceForceRequired ||
	    collision.rigidBody == nullptr || weaponPhysics == nullptr || !(fighter || IsLayer(layer, "Objects")))
		return;
	pierced = true;
	eng::FixedJoint& joint = weaponPhysics->GetSceneObject().AddComponent<eng::FixedJoint>();
	joint.connectedBody = collision.rigidBody;

	eng::SceneObject& struck = *collision.sceneObject;
	weaponPrevParent = GetSceneObject().GetParent();
	GetSceneObject().SetParent(&struck, true);

	const eng::TemplateRef& effect = fighter ? piercePlayerParticle : pierceObjectParticle;
	const eng::Vec3 at = fighter || attackPoint == nullptr ? struck.GetPosition() : attackPoint->GetPosition();
	if (effect)
	{
		eng::SceneObject& shown = GetScene().Instantiate(*effect, at, eng::Quat::Identity());
		shown.SetParent(&struck, true);
		shown.SetLocalScale(eng::Vec3::One());
	}
	Invoke("SetBreakForce", cPierceArmSeconds, [this] { SetBreakForce(); });
}

void RK_WeaponAttributes::SetBreakForce()
{
	if (eng::FixedJoint* joint = PierceJoint())
		joint->breakForce = breakForceRequired;
}

eng::SceneObject* RK_WeaponAttributes::HoldingHand() const
{
	const eng::ConfigurableJoint* hold = GetComponent<eng::ConfigurableJoint>();
	return hold != nullptr && hold->connectedBody != nullptr ? &hold->connectedBody->GetSceneObject() : nullptr;
}

eng::FixedJoint* RK_WeaponAttributes::PierceJoint() const
{
	return weaponPhysics != nullptr ? weaponPhysics->GetSceneObject().GetComponent<eng::FixedJoint>() : nullptr;
}

void RK_WeaponAttributes::OnLateUpdate()
{
	if (canPierce)
	{
		eng::FixedJoint* joint = PierceJoint();
		// A joint left over from a pierce that ended goes at the next step.
		if (!pierced && joint != nullptr)
			joint->breakForce = 0.0f;
		// Torn out, or pulled out by a pickup: back under the hand that holds
		// it (where it was when it stuck, unless it was picked up stuck), or
		// among the loose weapons.
		if (pierced && joint == nullptr)
		{
			pierced = false;
			eng::SceneObject* hand = HoldingHand();
			GetSceneObject().SetParent(
			    weaponAssigned ? (hand != nullptr ? hand : weaponPrevParent.Get()) : weaponContainer.Get(), true);
		}
	}
	if (RK_ObjectOutOfBound* reset = GetComponent<RK_ObjectOutOfBound>())
		reset->enabled = !weaponAssigned && !pierced;
	if (!pierced)
		SetLayer(weaponAssigned ? GetSceneObject().GetRoot().layer : thisWeaponLayerRecord);
}

void RK_WeaponAttributes::SetLayer(int layer)
{
	ForTree(GetSceneObject(), [layer](eng::SceneObject& object) { object.layer = layer; });
}

} // namespace Rukkus
