/*
 * Turns pattern names into enum values and keeps a process-wide table of shared, constant
 * materials by name.
 */
#include "eng/Material.h"

#include <array>
#include <map>

namespace eng
{

namespace
{

// The index is cast straight to EPattern, so the order must match the enumerators.
constexpr std::array<std::string_view, 5> cPatternNames{"None", "Stripes", "Checker", "Dots", "Noise"};

std::map<std::string, MaterialRef, std::less<>>& Registry()
{
	static std::map<std::string, MaterialRef, std::less<>> registry;
	return registry;
}

} // namespace

std::optional<EPattern> PatternFromName(std::string_view name)
{
	for (size_t i = 0; i < cPatternNames.size(); ++i)
		if (cPatternNames[i] == name)
			return static_cast<EPattern>(i);
	return std::nullopt;
}

// Registering a name again replaces the table entry; references handed out earlier keep the old
// material alive.
MaterialRef Materials::Register(Material material)
{
	auto shared = std::make_shared<const Material>(material);
	Registry()[material.name] = shared;
	return shared;
}

MaterialRef Materials::Find(std::string_view name)
{
	const auto it = Registry().find(name);
	return it == Registry().end() ? nullptr : it->second;
}

void Materials::Clear() { Registry().clear(); }

} // namespace eng
