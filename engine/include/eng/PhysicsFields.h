#pragma once

// How scene data writes the physics field types:
//   JointDrive      {"positionSpring": 60000, "positionDamper": 1000, "maximumForce": 1e30}
//                   (missing keys keep their defaults; maximumForce defaults to infinity)
//   SoftJointLimit  a number of degrees (metres for linearLimit) or {"limit": 45}
//   EJointMotion    "Locked", "Limited" or "Free"
//   ECollisionDetection "Discrete" or "Continuous"
// Include this header wherever such fields are registered.

#include "eng/ConfigurableJoint.h"
#include "eng/FieldCodec.h"
#include "eng/RigidBody.h"

namespace eng
{

template <> struct FieldCodec<JointDrive>
{
	static bool Decode(const Json& value, JointDrive& out, FieldReader& reader);
};

template <> struct FieldCodec<SoftJointLimit>
{
	static bool Decode(const Json& value, SoftJointLimit& out, FieldReader& reader);
};

template <> struct FieldCodec<EJointMotion>
{
	static bool Decode(const Json& value, EJointMotion& out, FieldReader& reader);
};

template <> struct FieldCodec<ECollisionDetection>
{
	static bool Decode(const Json& value, ECollisionDetection& out, FieldReader& reader);
};

} // namespace eng
