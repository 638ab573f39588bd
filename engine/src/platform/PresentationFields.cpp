/*
 * Turns JSON values into materials, shape parts, UI bindings and UI animation states. The object
 * decoders refuse a wrong value type or an unknown key first, then fill a local object and move or
 * copy it into the caller's only at the end, so a failure leaves the caller's object untouched. A
 * failure is reported through the FieldReader, and the false result is passed straight up.
 */
#include "eng/PresentationFields.h"

#include <nlohmann/json.hpp>

namespace eng
{

namespace
{

/// Reads key into out when present; false after a failure.
template <class T> bool Optional(const Json& object, const char* key, T& out, FieldReader& reader)
{
	// An absent key leaves out as it was, so the default already held there stands. A key set to
	// null counts as present and goes to the codec.
	const auto it = object.find(key);
	return it == object.end() || FieldCodec<T>::Decode(*it, out, reader);
}

bool RequireObject(const Json& value, const char* what, FieldReader& reader)
{
	if (value.is_object())
		return true;
	return reader.Error(std::string("expected ") + what + " as an object");
}

// Makes a misspelled key an error, where Optional would quietly keep the default. The value must
// already have passed RequireObject, as its members are walked by name.
bool CheckKeys(const Json& value, std::initializer_list<const char*> keys, FieldReader& reader)
{
	for (const auto& [key, unused] : value.items())
	{
		bool known = false;
		for (const char* k : keys)
			known = known || key == k;
		if (!known)
			return reader.Error("unknown key \"" + key + "\"");
	}
	return true;
}

} // namespace

bool DecodeMaterial(const Json& value, Material& out, FieldReader& reader)
{
	if (!RequireObject(value, "a material", reader) ||
	    !CheckKeys(value,
	               {"name", "color", "pattern", "patternColor", "patternScale", "smoothness", "emission", "unlit"},
	               reader))
		return false;
	Material m;
	// Starting from "None" sends a material without a pattern through the same lookup as one that
	// names it.
	std::string pattern = "None";
	if (!Optional(value, "name", m.name, reader) || !Optional(value, "color", m.color, reader) ||
	    !Optional(value, "pattern", pattern, reader) || !Optional(value, "patternColor", m.patternColor, reader) ||
	    !Optional(value, "patternScale", m.patternScale, reader) ||
	    !Optional(value, "smoothness", m.smoothness, reader) || !Optional(value, "emission", m.emission, reader) ||
	    !Optional(value, "unlit", m.unlit, reader))
		return false;
	const auto parsed = PatternFromName(pattern);
	if (!parsed)
		return reader.Error("unknown pattern \"" + pattern + "\" (None, Stripes, Checker, Dots, Noise)");
	m.pattern = *parsed;
	out = std::move(m);
	return true;
}

// Takes three forms: null clears the reference, text looks up a named material, and anything else
// must be an object that describes a new one.
bool FieldCodec<MaterialRef>::Decode(const Json& value, MaterialRef& out, FieldReader& reader)
{
	if (value.is_null())
	{
		out = nullptr;
		return true;
	}
	if (value.is_string())
	{
		const auto name = value.get<std::string>();
		// The lookup result is stored before it is tested, so an unknown name leaves out null
		// instead of keeping the old material.
		out = Materials::Find(name);
		return out != nullptr || reader.Error("no material named \"" + name + "\"");
	}
	Material material;
	if (!DecodeMaterial(value, material, reader))
		return false;
	// Every inline object gets a Material of its own, even when two fields spell out the same
	// values.
	out = std::make_shared<const Material>(std::move(material));
	return true;
}

bool FieldCodec<ShapePart>::Decode(const Json& value, ShapePart& out, FieldReader& reader)
{
	if (!RequireObject(value, "a shape", reader) ||
	    !CheckKeys(value, {"shape", "size", "position", "rotation", "color"}, reader))
		return false;
	ShapePart part;
	std::string shape = "Box";
	if (!Optional(value, "shape", shape, reader) || !Optional(value, "size", part.size, reader) ||
	    !Optional(value, "position", part.position, reader) || !Optional(value, "rotation", part.rotation, reader))
		return false;
	const auto parsed = ShapeFromName(shape);
	if (!parsed)
		return reader.Error("unknown shape \"" + shape + "\" (Box, Sphere, Capsule, Cylinder, Cone, Wedge)");
	part.shape = *parsed;
	// Zero passes: a size of (1, 0, 1) is accepted, (1, -0.5, 1) is not.
	if (part.size.x < 0.0f || part.size.y < 0.0f || part.size.z < 0.0f)
		return reader.Error("a shape's size must not be negative");
	if (value.contains("color"))
	{
		if (!FieldCodec<Color>::Decode(value["color"], part.color, reader))
			return false;
		// Tells a part that was given a color from one that merely holds the default in
		// part.color.
		part.hasColor = true;
	}
	out = part;
	return true;
}

bool FieldCodec<UiBinding>::Decode(const Json& value, UiBinding& out, FieldReader& reader)
{
	if (!RequireObject(value, "a binding", reader) || !CheckKeys(value, {"target", "action", "argument"}, reader))
		return false;
	UiBinding binding;
	// The contains test must come first, because indexing a const Json with a missing key is
	// undefined.
	if (!value.contains("action") || !value["action"].is_string())
		return reader.Error("a binding needs \"action\" as text");
	binding.action = value["action"].get<std::string>();
	if (!value.contains("target"))
		return reader.Error("a binding needs a \"target\" object path");
	SceneObject* target = nullptr;
	if (!reader.ResolveObject(value["target"], target))
		return false;
	binding.target = Ref<SceneObject>(target);
	if (value.contains("argument"))
	{
		// The JSON type picks the kind: 3 becomes Number with 3.0f, "3" becomes Text. Without the
		// key the default argument stays, while an explicit null is refused.
		const Json& a = value["argument"];
		if (a.is_boolean())
			binding.argument = {UiValue::EKind::Bool, a.get<bool>(), 0.0f, {}};
		else if (a.is_number())
			binding.argument = {UiValue::EKind::Number, false, a.get<float>(), {}};
		else if (a.is_string())
			binding.argument = {UiValue::EKind::Text, false, 0.0f, a.get<std::string>()};
		else
			return reader.Error("a binding's argument must be a bool, a number or text");
	}
	out = std::move(binding);
	return true;
}

bool FieldCodec<UiAnimationState>::Decode(const Json& value, UiAnimationState& out, FieldReader& reader)
{
	if (!RequireObject(value, "an animation state", reader) || !CheckKeys(value, {"name", "loop", "keys"}, reader))
		return false;
	UiAnimationState state;
	if (!Optional(value, "name", state.name, reader) || !Optional(value, "loop", state.loop, reader))
		return false;
	if (state.name.empty())
		return reader.Error("an animation state needs a name");
	if (value.contains("keys"))
	{
		// Keys are read as triples whose first number is the time.
		std::vector<Vec3> keys;
		if (!FieldCodec<std::vector<Vec3>>::Decode(value["keys"], keys, reader))
			return false;
		for (const Vec3& k : keys)
		{
			// Equal times are allowed: 0, 0.5, 0.5 passes, 0, 0.5, 0.4 fails at the third key.
			if (!state.keys.empty() && k.x < state.keys.back().time)
				return reader.Error("animation keys must be in time order");
			state.keys.push_back({k.x, k.y, k.z});
		}
	}
	out = std::move(state);
	return true;
}

} // namespace eng
