#pragma once

#include "eng/Math.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace eng
{

/// Procedural surface patterns, computed in the shader from the object-space
/// position so that they stick to the object as it moves.
enum class EPattern : uint8_t
{
	None,
	Stripes, ///< horizontal bands
	Checker,
	Dots,
	Noise, ///< blotchy value noise (dirt, camouflage)
};

std::optional<EPattern> PatternFromName(std::string_view name);

/// How a surface looks. Shared by every renderer it is assigned to; assign a
/// new one to change the look of one renderer (see MeshRenderer::SetMaterial).
struct Material
{
	std::string name;
	Color color{0.8f, 0.8f, 0.8f, 1.0f};
	EPattern pattern = EPattern::None;
	Color patternColor{0.2f, 0.2f, 0.2f, 1.0f};
	/// Pattern repeats per metre.
	float patternScale = 4.0f;
	/// 0 matte .. 1 glossy; scales the sun's highlight.
	float smoothness = 0.2f;
	/// Light the surface gives off by itself (added after lighting).
	Color emission{0, 0, 0, 1};
	/// Drawn without lighting or shadows (markers, effects).
	bool unlit = false;
};

using MaterialRef = std::shared_ptr<const Material>;

/// Named materials shared by the whole process (skins, trousers, stains...).
class Materials
{
public:
	/// Registers or replaces a named material; returns the shared instance.
	static MaterialRef Register(Material material);
	/// The named material, or nullptr.
	static MaterialRef Find(std::string_view name);
	static void Clear();
};

} // namespace eng
