/*
 * Builds range checks that run on decoded field values and report a refused one with its limits
 * and the number found. Each factory returns a lambda that holds its own copies of the limits and
 * the unit, so it can outlive the call. The vector rules share CheckEach, where an empty string
 * means that the value passed.
 */
#include "eng/FieldRules.h"

#include <array>
#include <charconv>
#include <cmath>

namespace eng
{

namespace
{

/// The shortest text that reads back as the number.
std::string Number(float value)
{
	std::array<char, 32> text{};
	const auto result = std::to_chars(text.data(), text.data() + text.size(), value);
	return std::string(text.data(), result.ptr);
}

std::string Range(float least, float most, const std::string& unit)
{
	return Number(least) + " to " + Number(most) + (unit.empty() ? "" : " " + unit);
}

/// Why the first of x, y, z outside [least, most] is refused; "" when none is.
std::string CheckEach(Vec3 value, float least, float most, bool eitherSign, const std::string& unit)
{
	const std::array<float, 3> axes{value.x, value.y, value.z};
	for (size_t i = 0; i < axes.size(); ++i)
	{
		// With eitherSign the limits apply to the magnitude: for 0.1 to 10, -5 passes and 0.05
		// does not. The message still shows the signed number.
		const float checked = eitherSign ? std::fabs(axes[i]) : axes[i];
		// Written as a test for being inside, so that NaN, which fails every comparison, is
		// refused.
		if (checked >= least && checked <= most)
			continue;
		return std::string(eitherSign ? "the size of " : "") + "each of x, y, z must be " + Range(least, most, unit) +
		       ", not " + "xyz"[i] + " = " + Number(axes[i]);
	}
	return {};
}

} // namespace

FieldRule<float> InRange(float least, float most, std::string unit)
{
	return [=](const Json&, const float& value, FieldReader& reader)
	{
		return (value >= least && value <= most) ||
		       reader.Error("must be " + Range(least, most, unit) + ", not " + Number(value));
	};
}

FieldRule<Vec3> EachInRange(float least, float most, std::string unit)
{
	return [=](const Json&, const Vec3& value, FieldReader& reader)
	{
		const std::string problem = CheckEach(value, least, most, false, unit);
		return problem.empty() || reader.Error(problem);
	};
}

FieldRule<Vec3> EachSizeInRange(float least, float most, std::string unit)
{
	return [=](const Json&, const Vec3& value, FieldReader& reader)
	{
		const std::string problem = CheckEach(value, least, most, true, unit);
		return problem.empty() || reader.Error(problem);
	};
}

FieldRule<std::vector<Vec3>> EveryPointWithin(float most, std::string unit)
{
	return [=](const Json&, const std::vector<Vec3>& points, FieldReader& reader)
	{
		// Stops at the first bad point. With most at 100, a third point of (0, -150, 0) gives
		// "point 2: each of x, y, z must be -100 to 100, not y = -150". An empty list passes.
		for (size_t i = 0; i < points.size(); ++i)
			if (const std::string problem = CheckEach(points[i], -most, most, false, unit); !problem.empty())
				return reader.Error("point " + std::to_string(i) + ": " + problem);
		return true;
	};
}

} // namespace eng
