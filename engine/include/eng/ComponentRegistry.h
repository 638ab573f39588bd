#pragma once

// The component types scene data may name, and the fields it may fill.
//
// Every engine module and the game register their types once at start-up:
//
//     registry.Register<RK_State>("RK_State")
//         .Field("groundCheckHeight", &RK_State::groundCheckHeight)
//         .Field("groundLayer", &RK_State::groundLayer);
//     registry.Register<RK_Boss>("RK_Boss").Inherits<RK_Enemy>()
//         .Field("stompRadius", &RK_Boss::stompRadius);
//
// Field types are those with a FieldCodec (see FieldCodec.h). Every type also
// has the field "enabled" of Component. A field may carry a rule its value
// must keep (see FieldRules.h):
//
//     registry.Register<RigidBody>("RigidBody").Field("mass", &RigidBody::mass, InRange(0.01f, 10000.0f, "kg"));

#include "eng/Component.h"
#include "eng/FieldCodec.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace eng
{

class ComponentRegistry;

/// One registered component type: its name, how to make one, its fields.
class ComponentType
{
public:
	/// Fills one field of a component of this type (or of a derived type).
	using Decoder = std::function<bool(Component&, const Json&, FieldReader&)>;

	ComponentType(std::string name, std::type_index type) : m_name(std::move(name)), m_type(type) {}

	const std::string& GetName() const { return m_name; }
	/// This type or one of its registered bases is other.
	bool IsA(const ComponentType& other) const;

	/// False for abstract types, which only lend their fields to others.
	bool CanCreate() const { return static_cast<bool>(m_factory); }
	/// A new component with its constructor's defaults.
	std::unique_ptr<Component> Create() const { return m_factory(); }
	/// The per-frame handlers the type has (FramePhasesOf).
	uint8_t GetFramePhases() const { return m_framePhases; }

	/// The decoder of a field of this type or of a base; nullptr if none.
	const Decoder* FindField(std::string_view name) const;
	/// Names of every field, own and inherited, for messages.
	std::vector<std::string> GetFieldNames() const;

private:
	template <class T> friend class ComponentTypeBuilder;
	friend class ComponentRegistry;

	std::string m_name;
	std::type_index m_type;
	const ComponentType* m_base = nullptr;
	std::function<std::unique_ptr<Component>()> m_factory;
	uint8_t m_framePhases = cAllFramePhases;
	std::vector<std::pair<std::string, Decoder>> m_fields;
};

/// Returned by ComponentRegistry::Register to list the fields of T.
template <class T> class ComponentTypeBuilder
{
public:
	explicit ComponentTypeBuilder(ComponentType& type, const ComponentRegistry& registry)
	    : m_type(&type), m_registry(&registry)
	{
	}

	/// A field scene data may fill; member may belong to a base class of T.
	/// A rule, when given, refuses values the field cannot take.
	template <class C, class M>
	requires std::is_base_of_v<C, T> ComponentTypeBuilder& Field(std::string name, M C::*member,
	                                                             std::type_identity_t<FieldRule<M>> rule = {})
	{
		ComponentType::Decoder decoder = [member, rule](Component& component, const Json& value, FieldReader& reader)
		{
			M& field = static_cast<T&>(component).*member;
			return FieldCodec<M>::Decode(value, field, reader) && (!rule || rule(value, field, reader));
		};
		for (auto& field : m_type->m_fields)
			if (field.first == name)
			{
				field.second = std::move(decoder);
				return *this;
			}
		m_type->m_fields.emplace_back(std::move(name), std::move(decoder));
		return *this;
	}

	/// Reuses every field of Base, which must be registered before.
	template <class Base>
	requires std::is_base_of_v<Base, T> ComponentTypeBuilder& Inherits();

private:
	ComponentType* m_type;
	const ComponentRegistry* m_registry;
};

/// Every component type scene data may name.
class ComponentRegistry
{
public:
	/// Registers T under name (registering the same T again adds to it).
	/// A name taken by another type is a programming error and aborts.
	template <class T>
	requires std::is_base_of_v<Component, T> ComponentTypeBuilder<T> Register(std::string name)
	{
		ComponentType& type = Add(std::move(name), typeid(T));
		type.m_framePhases = FramePhasesOf<T>();
		if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
			type.m_factory = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
		return ComponentTypeBuilder<T>(type, *this);
	}

	const ComponentType* Find(std::string_view name) const;
	const ComponentType* Find(std::type_index type) const;
	template <class T> const ComponentType* Find() const { return Find(typeid(T)); }
	/// The registered type of a live component (its most derived class).
	const ComponentType* TypeOf(const Component& component) const { return Find(typeid(component)); }

private:
	ComponentType& Add(std::string name, std::type_index type);

	std::vector<std::unique_ptr<ComponentType>> m_types;
	std::unordered_map<std::string, ComponentType*> m_byName;
	std::unordered_map<std::type_index, ComponentType*> m_byType;
};

/// Aborts with a message naming both types; see Inherits.
[[noreturn]] void AbortUnregisteredBase(std::string_view derived);

template <class T> template <class Base>
requires std::is_base_of_v<Base, T> ComponentTypeBuilder<T>
&ComponentTypeBuilder<T>::Inherits()
{
	const ComponentType* base = m_registry->template Find<Base>();
	if (base == nullptr)
		AbortUnregisteredBase(m_type->GetName());
	m_type->m_base = base;
	return *this;
}

} // namespace eng
