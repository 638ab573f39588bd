/*
 * Turns JSON values into typed field values, one Decode per type, with a FieldReader that collects
 * errors and resolves templates and objects. Each Decode checks the JSON type, reads into a local
 * where several steps can fail, and assigns out only on success, so a refused value leaves the
 * field as it was. Failure travels back as false after the reader has been given a message.
 */
#include "eng/FieldCodec.h"

#include "eng/SceneObject.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace eng
{

namespace
{

// Fills out from the front and leaves entries beyond the list's length alone, so a caller can
// preset defaults there. The buffer must hold maxCount floats. It may be half written when this
// returns false, which is why callers pass a scratch array.
bool ReadFloats(const Json& value, size_t minCount, size_t maxCount, float* out, FieldReader& reader, const char* what)
{
	if (!value.is_array() || value.size() < minCount || value.size() > maxCount)
		return reader.Error(std::string("expected ") + what);
	for (size_t i = 0; i < value.size(); ++i)
	{
		if (!value[i].is_number())
			return reader.Error(std::string("expected ") + what);
		// A number can be finite in JSON and still too large for a float, so the check comes after
		// the conversion.
		out[i] = value[i].get<float>();
		if (!std::isfinite(out[i]))
			return reader.Error("expected a finite number");
	}
	return true;
}

} // namespace

// Returns false every time, so a decoder can report and fail in one statement: return
// reader.Error(...).
bool FieldReader::Error(std::string message)
{
	Fail(std::move(message));
	return false;
}

bool FieldReader::ReadList(const Json& value, const std::function<bool(const Json& element)>& each)
{
	if (!value.is_array())
		return Error("expected a list");
	for (size_t i = 0; i < value.size(); ++i)
	{
		// The index is on the stack only while its element is read, so a nested ReadList puts its
		// own behind it. It is popped before the result is looked at, which keeps the stack
		// balanced on failure too.
		m_listIndices.push_back(i);
		const bool ok = each(value[i]);
		m_listIndices.pop_back();
		if (!ok)
			return false;
	}
	return true;
}

bool FieldReader::ReadInteger(const Json& value, long long min, long long max, long long& out)
{
	if (value.is_number_integer())
	{
		// Large unsigned values are compared before the cast to signed: 18446744073709551615 would
		// otherwise become -1 and could pass a range that allows it. A number written as 3.0 is
		// stored as floating point and is refused below.
		const bool isUnsigned = value.is_number_unsigned();
		const unsigned long long asUnsigned = isUnsigned ? value.get<unsigned long long>() : 0;
		if (isUnsigned && asUnsigned > static_cast<unsigned long long>(max))
			return Error("number out of range [" + std::to_string(min) + ", " + std::to_string(max) + "]");
		const long long number = isUnsigned ? static_cast<long long>(asUnsigned) : value.get<long long>();
		if (number < min || number > max)
			return Error("number out of range [" + std::to_string(min) + ", " + std::to_string(max) + "]");
		out = number;
		return true;
	}
	return Error("expected a whole number");
}

bool FieldCodec<bool>::Decode(const Json& value, bool& out, FieldReader& reader)
{
	if (!value.is_boolean())
		return reader.Error("expected true or false");
	out = value.get<bool>();
	return true;
}

bool FieldCodec<float>::Decode(const Json& value, float& out, FieldReader& reader)
{
	if (!value.is_number())
		return reader.Error("expected a number");
	const float number = value.get<float>();
	if (!std::isfinite(number))
		return reader.Error("expected a finite number");
	out = number;
	return true;
}

bool FieldCodec<double>::Decode(const Json& value, double& out, FieldReader& reader)
{
	if (!value.is_number())
		return reader.Error("expected a number");
	out = value.get<double>();
	return true;
}

bool FieldCodec<std::string>::Decode(const Json& value, std::string& out, FieldReader& reader)
{
	if (!value.is_string())
		return reader.Error("expected a string");
	out = value.get<std::string>();
	return true;
}

bool FieldCodec<Vec2>::Decode(const Json& value, Vec2& out, FieldReader& reader)
{
	float v[2] = {};
	if (!ReadFloats(value, 2, 2, v, reader, "[x, y]"))
		return false;
	out = {v[0], v[1]};
	return true;
}

bool FieldCodec<Vec3>::Decode(const Json& value, Vec3& out, FieldReader& reader)
{
	float v[3] = {};
	if (!ReadFloats(value, 3, 3, v, reader, "[x, y, z]"))
		return false;
	out = {v[0], v[1], v[2]};
	return true;
}

bool FieldCodec<Quat>::Decode(const Json& value, Quat& out, FieldReader& reader)
{
	const char* expected = "Euler degrees [x, y, z] or a quaternion {\"x\", \"y\", \"z\", \"w\"}";
	if (value.is_array())
	{
		float v[3] = {};
		if (!ReadFloats(value, 3, 3, v, reader, expected))
			return false;
		out = Quat::Euler(v[0], v[1], v[2]);
		return true;
	}
	// Exactly four keys, all of them found below, means that no other key can be present.
	if (!value.is_object() || value.size() != 4)
		return reader.Error(std::string("expected ") + expected);
	float v[4] = {};
	const char* names[4] = {"x", "y", "z", "w"};
	for (int i = 0; i < 4; ++i)
	{
		const auto found = value.find(names[i]);
		if (found == value.end() || !found->is_number())
			return reader.Error(std::string("expected ") + expected);
		v[i] = found->get<float>();
	}
	const Quat q{v[0], v[1], v[2], v[3]};
	// Rounded input is accepted and then normalized: two parts of 0.7071 give a length of about
	// 0.99999. Two parts of 0.7 give about 0.99, which is off by more than 0.001 and is refused.
	if (std::fabs(q.Length() - 1.0f) > 1e-3f)
		return reader.Error("quaternion is not of unit length");
	out = q.Normalized();
	return true;
}

bool FieldCodec<Color>::Decode(const Json& value, Color& out, FieldReader& reader)
{
	// Alpha stays 1 when the list has only three numbers.
	float v[4] = {1.0f, 1.0f, 1.0f, 1.0f};
	if (!ReadFloats(value, 3, 4, v, reader, "a colour [r, g, b] or [r, g, b, a]"))
		return false;
	out = {v[0], v[1], v[2], v[3]};
	return true;
}

bool FieldCodec<LayerMask>::Decode(const Json& value, LayerMask& out, FieldReader& reader)
{
	LayerMask mask;
	const auto addLayer = [&](const Json& name)
	{
		if (!name.is_string())
			return reader.Error("expected a layer name");
		const auto layer = Layers::NameToLayer(name.get<std::string>());
		if (!layer)
			return reader.Error("unknown layer '" + name.get<std::string>() + "'");
		mask = mask | LayerMask::Of(*layer);
		return true;
	};
	// A single name and a list of names share addLayer. Layers gather in a local mask, so an
	// unknown name halfway through the list leaves out untouched.
	if (value.is_string() ? !addLayer(value) : !reader.ReadList(value, addLayer))
		return false;
	out = mask;
	return true;
}

bool FieldCodec<TemplateRef>::Decode(const Json& value, TemplateRef& out, FieldReader& reader)
{
	std::shared_ptr<const Template> loaded;
	if (!reader.ResolveTemplate(value, loaded))
		return false;
	out.target = std::move(loaded);
	return true;
}

bool FieldCodec<Ref<SceneObject>>::Decode(const Json& value, Ref<SceneObject>& out, FieldReader& reader)
{
	SceneObject* found = nullptr;
	if (!reader.ResolveObject(value, found))
		return false;
	out = Ref<SceneObject>(found);
	return true;
}

} // namespace eng
