// Scene data names of the physics components and their fields (see
// PhysicsFields.h for how the physics field types are written).

#include "eng/Collider.h"
#include "eng/ComponentRegistry.h"
#include "eng/FieldRules.h"
#include "eng/FixedJoint.h"
#include "eng/PhysicsFields.h"
#include "eng/PhysicsWorld.h"

#include <nlohmann/json.hpp>

#include <array>
#include <string_view>

namespace eng
{

namespace
{

// A missing key counts as success and leaves out untouched, so callers that need the key must
// check for it themselves. On a value of the wrong type out is not written either.
bool DecodeNumber(const Json& value, const char* key, float& out, FieldReader& reader)
{
	if (!value.contains(key))
		return true;
	const Json& number = value.at(key);
	if (!number.is_number())
		return reader.Error(std::string("\"") + key + "\" must be a number");
	out = number.get<float>();
	return true;
}

/// An enumeration written as its name or as its number.
template <class E, size_t N>
bool DecodeName(const Json& value, E& out, const std::array<std::string_view, N>& names, FieldReader& reader)
{
	if (value.is_number_integer())
	{
		// Read as a wide signed number and checked before the cast, so a negative or huge value
		// cannot wrap into a valid one. With three names, 0 to 2 pass and 3 is refused. A number
		// with a fraction part, even 1.0, is not an integer in JSON terms and ends in the error
		// below.
		const auto index = value.get<long long>();
		if (index < 0 || index >= static_cast<long long>(N))
			return reader.Error("index out of range");
		out = static_cast<E>(index);
		return true;
	}
	// Names must match exactly, including case: "Locked" is accepted, "locked" is not.
	if (value.is_string())
		for (size_t i = 0; i < N; ++i)
			if (value.get<std::string>() == names[i])
			{
				out = static_cast<E>(i);
				return true;
			}
	// Lists the accepted names in quotes, separated by commas, so the message follows the table
	// without being kept up by hand.
	std::string expected;
	for (std::string_view name : names)
		expected += (expected.empty() ? "\"" : ", \"") + std::string(name) + "\"";
	return reader.Error("expected one of " + expected);
}

} // namespace

bool FieldCodec<JointDrive>::Decode(const Json& value, JointDrive& out, FieldReader& reader)
{
	if (!value.is_object())
		return reader.Error("expected {\"positionSpring\", \"positionDamper\", \"maximumForce\"}");
	// Decoded into a copy, so an error in the last key does not leave a half-changed drive. Keys
	// left out keep their present value: {"positionSpring": 50} changes the spring alone.
	JointDrive drive = out;
	if (!DecodeNumber(value, "positionSpring", drive.positionSpring, reader) ||
	    !DecodeNumber(value, "positionDamper", drive.positionDamper, reader) ||
	    !DecodeNumber(value, "maximumForce", drive.maximumForce, reader))
		return false;
	// Checked on the merged result, so values that were kept are covered along with those just
	// read. Zero is allowed.
	if (drive.positionSpring < 0 || drive.positionDamper < 0 || drive.maximumForce < 0)
		return reader.Error("drive values must not be negative");
	out = drive;
	return true;
}

bool FieldCodec<SoftJointLimit>::Decode(const Json& value, SoftJointLimit& out, FieldReader& reader)
{
	if (value.is_number())
	{
		out.limit = value.get<float>();
		return true;
	}
	// The key is required here because DecodeNumber would quietly accept an object without it. 5
	// and {"limit": 5} mean the same.
	if (!value.is_object() || !value.contains("limit"))
		return reader.Error("expected a number or {\"limit\": number}");
	return DecodeNumber(value, "limit", out.limit, reader);
}

bool FieldCodec<EJointMotion>::Decode(const Json& value, EJointMotion& out, FieldReader& reader)
{
	// The position in this list is the enumerator's value, so the order must follow EJointMotion.
	// Inserting a name in the middle would change what numbers in existing scene data mean.
	return DecodeName(value, out, std::array<std::string_view, 3>{"Locked", "Limited", "Free"}, reader);
}

bool FieldCodec<ECollisionDetection>::Decode(const Json& value, ECollisionDetection& out, FieldReader& reader)
{
	// Bound to the order of ECollisionDetection in the same way: 2 and "Swept" decode alike.
	return DecodeName(value, out, std::array<std::string_view, 3>{"Discrete", "Continuous", "Swept"}, reader);
}

// The quoted names are what scene data refers to, so renaming one stops existing scenes from
// matching, even if the C++ member keeps its name. Fields given no third argument have no rule
// attached here.
void RegisterPhysicsComponents(ComponentRegistry& registry)
{
	// These two rules are shared: size by the sphere and capsule radii, offset by collider centres
	// and joint anchors, so changing one moves the limit for all of them.
	const auto size = InRange(cLeastSize, cMostSize, "m");
	const auto offset = EachInRange(-cMostOffset, cMostOffset, "m");
	registry.Register<RigidBody>("RigidBody")
	    .Field("mass", &RigidBody::mass, InRange(cLeastMass, cMostMass, "kg"))
	    .Field("drag", &RigidBody::drag)
	    .Field("angularDrag", &RigidBody::angularDrag)
	    .Field("useGravity", &RigidBody::useGravity)
	    .Field("isKinematic", &RigidBody::isKinematic)
	    .Field("collisionDetection", &RigidBody::collisionDetection)
	    .Field("maxAngularVelocity", &RigidBody::maxAngularVelocity);

	registry.Register<Collider>("Collider")
	    .Field("isTrigger", &Collider::isTrigger)
	    .Field("friction", &Collider::friction)
	    .Field("bounciness", &Collider::bounciness)
	    .Field("center", &Collider::center, offset);
	registry.Register<BoxCollider>("BoxCollider")
	    .Inherits<Collider>()
	    .Field("size", &BoxCollider::size, EachInRange(cLeastSize, cMostSize, "m"));
	registry.Register<SphereCollider>("SphereCollider")
	    .Inherits<Collider>()
	    .Field("radius", &SphereCollider::radius, size);
	// The height may go down to 0, while the radius has to reach the least size.
	registry.Register<CapsuleCollider>("CapsuleCollider")
	    .Inherits<Collider>()
	    .Field("radius", &CapsuleCollider::radius, size)
	    .Field("height", &CapsuleCollider::height, InRange(0.0f, cMostSize, "m"))
	    .Field("direction", &CapsuleCollider::direction);
	registry.Register<MeshCollider>("MeshCollider")
	    .Inherits<Collider>()
	    .Field("vertices", &MeshCollider::vertices, EveryPointWithin(cMostOffset, "m"))
	    .Field("indices", &MeshCollider::indices)
	    .Field("convex", &MeshCollider::convex);

	registry.Register<Joint>("Joint")
	    .Field("connectedBody", &Joint::connectedBody,
	           NotOwnObject<Ref<RigidBody>>("a joint cannot connect its own body to itself"))
	    .Field("anchor", &Joint::anchor, offset)
	    .Field("connectedAnchor", &Joint::connectedAnchor, offset)
	    .Field("autoConfigureConnectedAnchor", &Joint::autoConfigureConnectedAnchor)
	    .Field("breakForce", &Joint::breakForce)
	    .Field("breakTorque", &Joint::breakTorque)
	    .Field("enableCollision", &Joint::enableCollision);
	// Adds no fields of its own; what a scene can set on it comes from Joint.
	registry.Register<FixedJoint>("FixedJoint").Inherits<Joint>();
	using C = ConfigurableJoint;
	// The motion, limit and drive fields lean on the codecs above, so a motion may be written as
	// "Limited" or 1.
	registry.Register<C>("ConfigurableJoint")
	    .Inherits<Joint>()
	    .Field("axis", &C::axis)
	    .Field("secondaryAxis", &C::secondaryAxis)
	    .Field("xMotion", &C::xMotion)
	    .Field("yMotion", &C::yMotion)
	    .Field("zMotion", &C::zMotion)
	    .Field("angularXMotion", &C::angularXMotion)
	    .Field("angularYMotion", &C::angularYMotion)
	    .Field("angularZMotion", &C::angularZMotion)
	    .Field("linearLimit", &C::linearLimit)
	    .Field("lowAngularXLimit", &C::lowAngularXLimit)
	    .Field("highAngularXLimit", &C::highAngularXLimit)
	    .Field("angularYLimit", &C::angularYLimit)
	    .Field("angularZLimit", &C::angularZLimit)
	    .Field("targetRotation", &C::targetRotation)
	    .Field("slerpDrive", &C::slerpDrive);
}

} // namespace eng
