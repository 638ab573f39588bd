#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace eng
{

inline constexpr int cLayerCount = 32;

/// A set of physics layers, one bit per layer index.
struct LayerMask
{
	uint32_t bits = 0;

	static constexpr LayerMask All() { return {0xffffffffu}; }
	static constexpr LayerMask Of(int layer) { return {1u << layer}; }
	constexpr bool Contains(int layer) const { return layer >= 0 && layer < cLayerCount && (bits >> layer) & 1u; }
	constexpr LayerMask operator|(LayerMask o) const { return {bits | o.bits}; }
	constexpr bool operator==(const LayerMask&) const = default;
};

/// The names of the physics layers. Built in: 0 "Default", 1 "Ground",
/// 2 "Rukkus", 3 "Rukkus (Other)", 4 "Objects"; project data may name more.
class Layers
{
public:
	/// Layer index of a name, or nothing when no layer has that name.
	static std::optional<int> NameToLayer(std::string_view name);
	static std::string_view LayerToName(int layer);
	/// Names (or renames) a layer; an empty name frees it.
	static void SetName(int layer, std::string name);
	/// Back to the built-in names.
	static void Reset();
};

} // namespace eng
