#pragma once

// Decoding of component fields from scene data.
//
// Every field type the loader can fill has a FieldCodec<T> with
//     static bool Decode(const Json& value, T& out, FieldReader& reader);
// which either fills out and returns true, or calls reader.Fail(...) with what
// is wrong and returns false. A module teaches the loader its own field type
// (an audio clip, a material) by specialising FieldCodec for it:
//
//     template <>
//     struct eng::FieldCodec<AudioClipRef>
//     {
//         static bool Decode(const eng::Json& value, AudioClipRef& out, eng::FieldReader& reader);
//     };
//
// Built in: bool, every integer type (range checked), float, double,
// std::string, enums (as integers), Vec2 [x, y], Vec3 [x, y, z], Quat (Euler
// degrees [x, y, z] or {"x", "y", "z", "w"}), Color [r, g, b] or [r, g, b, a],
// LayerMask (a layer name or a list of layer names), Ref<SceneObject> and
// Ref<AnyComponent> (paths, see FieldReader), TemplateRef (a file under the
// data folder) and std::vector of any of these.

#include "eng/Layers.h"
#include "eng/Math.h"
#include "eng/Object.h"

#include <nlohmann/json_fwd.hpp>

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace eng
{

using Json = nlohmann::json;

class Component;
class SceneObject;
class Template;

/// A loaded template held by a component field, ready for Scene::Instantiate.
struct TemplateRef
{
	std::shared_ptr<const Template> target;

	const Template* Get() const { return target.get(); }
	const Template& operator*() const { return *target; }
	const Template* operator->() const { return target.get(); }
	explicit operator bool() const { return target != nullptr; }
	bool operator==(std::nullptr_t) const { return target == nullptr; }
};

/// What a field decoder may ask of the load in progress.
///
/// References are paths of object names. In a scene file a path starts at a
/// top-level object ("Fighter/Player_Container/Root"); in a template it is
/// relative to the template's top object, and "" is the top object itself.
/// A component reference is either such a path (the first component of the
/// field's type on that object) or {"path": "...", "component": "TypeName"}.
/// null is an empty reference.
class FieldReader
{
public:
	virtual ~FieldReader() = default;

	/// Records why the value is wrong; the load stops with this message, to
	/// which the loader adds the file, the object path and the field.
	virtual void Fail(std::string message) = 0;
	/// Fail(message), then false: `return reader.Error("expected a number");`
	bool Error(std::string message);

	/// True while data is only being checked: references resolve to nullptr.
	virtual bool IsValidating() const = 0;
	/// The object a path names, or nullptr for null.
	virtual bool ResolveObject(const Json& value, SceneObject*& outObject) = 0;
	/// The component a reference names, of a type that accepts() says yes to.
	virtual bool ResolveComponent(const Json& value, const std::function<bool(const Component&)>& accepts,
	                              Component*& outComponent) = 0;
	/// The template file a path under the data folder names, loaded once.
	virtual bool ResolveTemplate(const Json& value, std::shared_ptr<const Template>& outTemplate) = 0;
	/// Full path of an existing file under the data folder named by value.
	virtual bool ResolveDataFile(const Json& value, std::string& outPath) = 0;
	/// Whether a reference written as value (an object path or a component
	/// reference) names the object whose component is being filled.
	virtual bool NamesOwnObject(const Json& value) = 0;

	/// Calls each on every element of a list, naming the index in messages.
	bool ReadList(const Json& value, const std::function<bool(const Json& element)>& each);
	/// Decodes a whole number in [min, max].
	bool ReadInteger(const Json& value, long long min, long long max, long long& out);

protected:
	/// Index of the list element being read, for messages; -1 outside lists.
	std::vector<size_t> m_listIndices;
};

/// Specialise for every field type scene data may fill.
template <class T> struct FieldCodec;

/// A check of a field's value once decoded, given also as written (references
/// decode to nothing while data is only being checked): true, or false after
/// reader.Error(why).
template <class T> using FieldRule = std::function<bool(const Json& written, const T& value, FieldReader& reader)>;

template <> struct FieldCodec<bool>
{
	static bool Decode(const Json& value, bool& out, FieldReader& reader);
};
template <> struct FieldCodec<float>
{
	static bool Decode(const Json& value, float& out, FieldReader& reader);
};
template <> struct FieldCodec<double>
{
	static bool Decode(const Json& value, double& out, FieldReader& reader);
};
template <> struct FieldCodec<std::string>
{
	static bool Decode(const Json& value, std::string& out, FieldReader& reader);
};
template <> struct FieldCodec<Vec2>
{
	static bool Decode(const Json& value, Vec2& out, FieldReader& reader);
};
template <> struct FieldCodec<Vec3>
{
	static bool Decode(const Json& value, Vec3& out, FieldReader& reader);
};
template <> struct FieldCodec<Quat>
{
	static bool Decode(const Json& value, Quat& out, FieldReader& reader);
};
template <> struct FieldCodec<Color>
{
	static bool Decode(const Json& value, Color& out, FieldReader& reader);
};
template <> struct FieldCodec<LayerMask>
{
	static bool Decode(const Json& value, LayerMask& out, FieldReader& reader);
};
template <> struct FieldCodec<TemplateRef>
{
	static bool Decode(const Json& value, TemplateRef& out, FieldReader& reader);
};
template <> struct FieldCodec<Ref<SceneObject>>
{
	static bool Decode(const Json& value, Ref<SceneObject>& out, FieldReader& reader);
};

template <class T>
requires(std::integral<T> && !std::same_as<T, bool>) struct FieldCodec<T>
{
	static bool Decode(const Json& value, T& out, FieldReader& reader)
	{
		long long number = 0;
		if (!reader.ReadInteger(value, static_cast<long long>(std::numeric_limits<T>::min()),
		                        static_cast<long long>(std::numeric_limits<T>::max()), number))
			return false;
		out = static_cast<T>(number);
		return true;
	}
};

template <class T>
requires std::is_enum_v<T>
struct FieldCodec<T>
{
	static bool Decode(const Json& value, T& out, FieldReader& reader)
	{
		std::underlying_type_t<T> number{};
		if (!FieldCodec<std::underlying_type_t<T>>::Decode(value, number, reader))
			return false;
		out = static_cast<T>(number);
		return true;
	}
};

/// References to components of any type derived from Component.
template <class T>
requires(std::derived_from<T, Component>) struct FieldCodec<Ref<T>>
{
	static bool Decode(const Json& value, Ref<T>& out, FieldReader& reader)
	{
		Component* found = nullptr;
		const auto accepts = [](const Component& candidate)
		{
			if constexpr (std::is_same_v<T, Component>)
				return true;
			else
				return dynamic_cast<const T*>(&candidate) != nullptr;
		};
		if (!reader.ResolveComponent(value, accepts, found))
			return false;
		out = Ref<T>(dynamic_cast<T*>(found));
		return true;
	}
};

template <class T> struct FieldCodec<std::vector<T>>
{
	static bool Decode(const Json& value, std::vector<T>& out, FieldReader& reader)
	{
		std::vector<T> result;
		if (!reader.ReadList(value,
		                     [&](const Json& element)
		                     {
			                     T item{};
			                     if (!FieldCodec<T>::Decode(element, item, reader))
				                     return false;
			                     result.push_back(std::move(item));
			                     return true;
		                     }))
			return false;
		out = std::move(result);
		return true;
	}
};

} // namespace eng
