/*
 * Turns a fighter's current bodies, colliders and joints into plain numbers. DescribeRagdoll makes
 * two passes over the body parts: the first records each body with the shapes ShapesOf gathers for
 * it, the second turns joints into links. Links name bodies by index, so the bodies must all be
 * listed before the first link is made.
 */
#include "body/RagdollDescription.h"

#include "body/RK_Player.h"

#include "eng/Collider.h"
#include "eng/ConfigurableJoint.h"
#include "eng/RigidBody.h"
#include "eng/SceneObject.h"

namespace Rukkus
{

namespace
{

std::vector<RagdollDescription::Shape> ShapesOf(const eng::RigidBody& body)
{
	using Shape = RagdollDescription::Shape;
	const eng::SceneObject& owner = body.GetSceneObject();
	std::vector<Shape> shapes;
	for (const eng::Collider* collider : owner.GetComponentsInChildren<eng::Collider>())
	{
		// A collider found below the owner may be attached to another body; it is left out so that
		// no body takes on another's shapes.
		if (collider->GetAttachedRigidBody() != &body || collider->isTrigger || !collider->enabled)
			continue;
		const eng::SceneObject& holder = collider->GetSceneObject();
		Shape shape;
		shape.rotation = owner.GetRotation().Inverse() * holder.GetRotation();
		// The centre goes through the world into the body's frame, since the collider may sit on a
		// child object.
		shape.position = owner.InverseTransformPoint(holder.TransformPoint(collider->center));
		shape.friction = collider->friction;
		if (const auto* box = dynamic_cast<const eng::BoxCollider*>(collider))
		{
			shape.kind = Shape::EKind::Box;
			shape.size = box->size;
		}
		else if (const auto* sphere = dynamic_cast<const eng::SphereCollider*>(collider))
		{
			shape.kind = Shape::EKind::Sphere;
			shape.size = {sphere->radius, 0.0f, 0.0f};
		}
		else if (const auto* capsule = dynamic_cast<const eng::CapsuleCollider*>(collider))
		{
			shape.kind = Shape::EKind::Capsule;
			shape.size = {capsule->radius, capsule->height, 0.0f};
			shape.direction = capsule->direction;
		}
		else
			continue;
		shapes.push_back(shape);
	}
	return shapes;
}

} // namespace

RagdollDescription DescribeRagdoll(const RK_Player& player)
{
	RagdollDescription description;
	std::vector<const eng::RigidBody*> bodies;
	for (size_t i = 0; i < cBodyPartCount; ++i)
	{
		const eng::RigidBody* body = player.Physics(static_cast<EBodyPart>(i));
		if (body == nullptr)
			continue;
		// Both lists grow together, so an index into one fits the other. A missing part shifts
		// later ones down, so an index is not an EBodyPart value.
		bodies.push_back(body);
		description.bodies.push_back({body->mass, body->GetPosition(), body->GetRotation(), ShapesOf(*body)});
	}
	auto indexOf = [&](const eng::RigidBody* body)
	{
		for (size_t i = 0; i < bodies.size(); ++i)
			if (bodies[i] == body)
				return static_cast<int>(i);
		return -1;
	};
	for (size_t i = 0; i < cBodyPartCount; ++i)
	{
		const eng::ConfigurableJoint* joint = player.Joint(static_cast<EBodyPart>(i));
		const int body = joint != nullptr ? indexOf(joint->GetSceneObject().GetComponent<eng::RigidBody>()) : -1;
		// The hips float freely; only the limbs and trunk are linked.
		if (body < 0 || joint->connectedBody == nullptr)
			continue;
		// A connected body outside the list gets -1, the value Link reserves for the world.
		description.links.push_back(
		    {body, indexOf(joint->connectedBody.Get()), joint->GetSceneObject().TransformPoint(joint->anchor)});
	}
	return description;
}

} // namespace Rukkus
