/*
 * Maps layer numbers to names through one table shared by the whole process, built with the
 * default names on first use.
 */
#include "eng/Layers.h"

namespace eng
{

namespace
{

using LayerNames = std::array<std::string, cLayerCount>;

LayerNames BuiltInNames()
{
	LayerNames names;
	names[0] = "Default";
	names[1] = "Ground";
	names[2] = "Rukkus";
	names[3] = "Rukkus (Other)";
	names[4] = "Objects";
	return names;
}

LayerNames& Names()
{
	static LayerNames names = BuiltInNames();
	return names;
}

} // namespace

std::optional<int> Layers::NameToLayer(std::string_view name)
{
	// Unnamed layers hold empty strings, so without this test an empty name would match the first
	// of them.
	if (name.empty())
		return std::nullopt;
	const LayerNames& names = Names();
	for (int i = 0; i < cLayerCount; ++i)
		if (names[static_cast<size_t>(i)] == name)
			return i;
	return std::nullopt;
}

std::string_view Layers::LayerToName(int layer)
{
	if (layer < 0 || layer >= cLayerCount)
		return {};
	// The view points into the table, so it must not be kept across SetName or Reset.
	return Names()[static_cast<size_t>(layer)];
}

void Layers::SetName(int layer, std::string name)
{
	if (layer < 0 || layer >= cLayerCount)
		return;
	Names()[static_cast<size_t>(layer)] = std::move(name);
}

void Layers::Reset() { Names() = BuiltInNames(); }

} // namespace eng
