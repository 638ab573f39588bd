/*
 * Keeps component types in a registry that finds them by name or by C++ type, and answers
 * questions about a type by walking its chain of bases. Add creates a type and enters it in both
 * maps; a conflicting registration ends the program. Types are told apart by address, as IsA
 * shows.
 */
#include "eng/ComponentRegistry.h"

#include <cstdio>
#include <cstdlib>

namespace eng
{

bool ComponentType::IsA(const ComponentType& other) const
{
	for (const ComponentType* type = this; type != nullptr; type = type->m_base)
		if (type == &other)
			return true;
	return false;
}

const ComponentType::Decoder* ComponentType::FindField(std::string_view name) const
{
	// The type's own fields are searched before its bases, so a field that repeats a base's name
	// hides it.
	for (const ComponentType* type = this; type != nullptr; type = type->m_base)
		for (const auto& field : type->m_fields)
			if (field.first == name)
				return &field.second;
	return nullptr;
}

std::vector<std::string> ComponentType::GetFieldNames() const
{
	std::vector<std::string> names;
	for (const ComponentType* type = this; type != nullptr; type = type->m_base)
		for (const auto& field : type->m_fields)
			names.push_back(field.first);
	return names;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const
{
	const auto found = m_byName.find(std::string(name));
	return found != m_byName.end() ? found->second : nullptr;
}

const ComponentType* ComponentRegistry::Find(std::type_index type) const
{
	const auto found = m_byType.find(type);
	return found != m_byType.end() ? found->second : nullptr;
}

ComponentType& ComponentRegistry::Add(std::string name, std::type_index type)
{
	// The same type under the same name gives back the existing entry, so registering twice
	// changes nothing.
	if (ComponentType* existing = m_byType.count(type) != 0 ? m_byType.at(type) : nullptr)
	{
		if (existing->GetName() != name)
		{
			std::fprintf(stderr, "component type '%s' registered again as '%s'\n", existing->GetName().c_str(),
			             name.c_str());
			std::abort();
		}
		return *existing;
	}
	if (m_byName.count(name) != 0)
	{
		std::fprintf(stderr, "component name '%s' registered for two types\n", name.c_str());
		std::abort();
	}
	// The unique_ptr keeps the address fixed for the pointers in both maps. The name is copied
	// here because the next line moves it.
	auto& added = m_types.emplace_back(std::make_unique<ComponentType>(name, type));
	m_byName.emplace(std::move(name), added.get());
	m_byType.emplace(type, added.get());
	return *added;
}

void AbortUnregisteredBase(std::string_view derived)
{
	std::fprintf(stderr, "component type '%.*s' inherits a base that is not registered yet\n",
	             static_cast<int>(derived.size()), derived.data());
	std::abort();
}

} // namespace eng
