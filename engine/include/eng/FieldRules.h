#pragma once

// Rules that a field's value must keep, given where the field is registered:
//
//     .Field("mass", &RigidBody::mass, InRange(0.01f, 10000.0f, "kg"))
//
// A value the rule refuses stops the load with the usual one line naming the
// file, the object, the component and the field.

#include "eng/FieldCodec.h"
#include "eng/Math.h"

#include <string>
#include <vector>

namespace eng
{

/// A number from least to most; unit names it in the message ("kg").
FieldRule<float> InRange(float least, float most, std::string unit);
/// Each of x, y, z from least to most.
FieldRule<Vec3> EachInRange(float least, float most, std::string unit);
/// The size of each of x, y, z from least to most, either sign (a mirrored scale).
FieldRule<Vec3> EachSizeInRange(float least, float most, std::string unit);
/// Every point's x, y and z from -most to most.
FieldRule<std::vector<Vec3>> EveryPointWithin(float most, std::string unit);

/// A reference that names some object other than the field's own.
template <class T> FieldRule<T> NotOwnObject(std::string why)
{
	return [why](const Json& written, const T&, FieldReader& reader)
	{ return !reader.NamesOwnObject(written) || reader.Error(why); };
}

} // namespace eng
