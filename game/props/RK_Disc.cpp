/*
 * Handles a touch in stages: sever the object, push its body away from the disc's centre, then
 * spark at the first contact. An object without a rigid body still goes to Sever but gets neither
 * push nor sparks.
 */
#include "props/RK_Disc.h"

#include "eng/Collision.h"
#include "eng/ComponentRegistry.h"
#include "eng/RigidBody.h"

namespace Rukkus
{

namespace
{

/// Closer than this the disc's centre gives no direction to push along.
constexpr float cLeastPushDistance = 1e-5f;

} // namespace

void RK_Disc::OnCollisionEnter(const eng::Collision& collision)
{
	if (collision.sceneObject == nullptr)
		return;
	Sever(*collision.sceneObject);
	eng::RigidBody* body = collision.rigidBody;
	if (body == nullptr)
		return;
	const eng::Vec3 away = collision.sceneObject->GetPosition() - GetSceneObject().GetPosition();
	// A near-zero offset cannot be normalized to a meaningful direction, so the push is skipped.
	if (away.Length() > cLeastPushDistance)
		body->AddForce(away.Normalized() * repelForce, eng::EForceMode::Impulse);
	if (collision.contacts.empty())
		return;
	const eng::ContactPoint& first = collision.contacts.front();
	Spark(first.point, eng::Quat::LookRotation(first.normal));
}

void RK_Disc::Register(eng::ComponentRegistry& registry)
{
	registry.Register<RK_Disc>("RK_Disc").Inherits<SparkProp>().Field("repelForce", &RK_Disc::repelForce);
}

} // namespace Rukkus
