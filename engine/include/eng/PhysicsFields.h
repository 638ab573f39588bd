#pragma once

// How scene data writes the physics field types:
//   JointDrive      {"positionSpring": 60000, "positionDamper": 1000, "maximumForce": 1e30}
//                   (missing keys keep their defaults; maximumForce defaults to infinity)
//   SoftJointLimit  a number of degrees (metres for linearLimit) or {"limit": 45}
//   EJointMotion    "Locked", "Limited" or "Free"
//   ECollisionDetection "Discrete" or "Continuous"
// Include this header wherever such fields are registered.
//
// Physical ranges that scene data must keep (one-line error past them), as
// values outside them blow the simulation up (a 1e-6 kg part reached
// 1e13 m/s, a collider centre at 3.4e38 m turned every position to NaN) or
// stop making sense (a 1e9 kg part sinks through the ground):
//   RigidBody mass                                   cLeastMass to cMostMass kg
//   box sizes, sphere and capsule radii              cLeastSize to cMostSize m
//   capsule height (below 2 radii it is a sphere)    0 to cMostSize m
//   collider centres, joint anchors, mesh points     within cMostOffset m of their object, per axis
//   a joint's connectedBody                          a body on another object than the joint's

#include "eng/ConfigurableJoint.h"
#include "eng/FieldCodec.h"
#include "eng/RigidBody.h"

namespace eng
{

inline constexpr float cLeastMass = 0.01f;
inline constexpr float cMostMass = 10000.0f;
inline constexpr float cLeastSize = 0.001f;
inline constexpr float cMostSize = 1000.0f;
inline constexpr float cMostOffset = 1000.0f;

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
