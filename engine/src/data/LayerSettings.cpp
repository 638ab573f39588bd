/*
 * Reads layer names and collision exceptions from a JSON file and applies them to the tables
 * behind Layers and PhysicsLayers. The whole document is checked first and gathered in local
 * variables, so a bad file returns false with outError set and changes neither table. Names are
 * read before the two ignore lists because those refer to layers by name.
 */
#include "eng/LayerSettings.h"

#include "eng/Layers.h"
#include "eng/PhysicsLayers.h"
#include "eng/SceneLoader.h"

#include <nlohmann/json.hpp>

#include <array>
#include <utility>
#include <vector>

namespace eng
{

bool LoadLayerSettings(const std::string& path, std::string& outError)
{
	nlohmann::json document;
	if (!ReadJsonFile(path, document, outError))
		return false;
	const auto fail = [&](const std::string& problem)
	{
		outError = path + ": " + problem;
		return false;
	};
	if (!document.is_object())
		return fail("expected {\"layers\": [...], \"ignoreCollisions\": [...], \"ignoreWithinObject\": [...]}");
	for (const auto& [key, value] : document.items())
		if (key != "layers" && key != "ignoreCollisions" && key != "ignoreWithinObject")
			return fail("unknown key '" + key + "'");

	const auto layers = document.find("layers");
	if (layers == document.end() || !layers->is_array() || layers->empty() ||
	    layers->size() > static_cast<size_t>(cLayerCount))
		return fail("\"layers\" must list 1 to " + std::to_string(cLayerCount) + " layer names");
	// Slots past the end of the list keep an empty name, and the loop at the end hands those over
	// too, so a shorter list leaves no older names behind.
	std::array<std::string, cLayerCount> names;
	for (size_t i = 0; i < layers->size(); ++i)
	{
		if (!(*layers)[i].is_string())
			return fail("layer " + std::to_string(i) + ": expected a name");
		names[i] = (*layers)[i].get<std::string>();
		// Only names that are not empty must be unique: ["A", "", "", "B"] passes with layers 1
		// and 2 unnamed, while ["A", "", "A"] fails at layer 2.
		for (size_t earlier = 0; earlier < i; ++earlier)
			if (!names[i].empty() && names[earlier] == names[i])
				return fail("layer " + std::to_string(i) + ": the name '" + names[i] + "' is taken by layer " +
				            std::to_string(earlier));
	}
	// Gives -1 for a value that is not a string, for an unknown name and for an empty one, so an
	// unnamed layer cannot be referred to.
	const auto indexOf = [&](const nlohmann::json& name)
	{
		for (int i = 0; i < cLayerCount; ++i)
			if (name.is_string() && !names[i].empty() && names[i] == name.get<std::string>())
				return i;
		return -1;
	};

	std::vector<std::pair<int, int>> ignored;
	if (const auto pairs = document.find("ignoreCollisions"); pairs != document.end())
	{
		if (!pairs->is_array())
			return fail("\"ignoreCollisions\" must be a list of [layer, layer] pairs");
		for (size_t i = 0; i < pairs->size(); ++i)
		{
			const nlohmann::json& pair = (*pairs)[i];
			const std::string where = "ignoreCollisions[" + std::to_string(i) + "]: ";
			if (!pair.is_array() || pair.size() != 2)
				return fail(where + "expected [layer, layer]");
			for (const nlohmann::json& name : pair)
				if (indexOf(name) < 0)
					return fail(where + "unknown layer " + name.dump());
			// Both names passed the check above, so neither index can be -1 here.
			ignored.emplace_back(indexOf(pair[0]), indexOf(pair[1]));
		}
	}

	std::vector<int> apartWithinObject;
	if (const auto apart = document.find("ignoreWithinObject"); apart != document.end())
	{
		if (!apart->is_array())
			return fail("\"ignoreWithinObject\" must be a list of layers");
		for (size_t i = 0; i < apart->size(); ++i)
		{
			if (indexOf((*apart)[i]) < 0)
				return fail("ignoreWithinObject[" + std::to_string(i) + "]: unknown layer " + (*apart)[i].dump());
			apartWithinObject.push_back(indexOf((*apart)[i]));
		}
	}

	// No check follows this point, so the names and both lists are applied together.
	for (int i = 0; i < cLayerCount; ++i)
		Layers::SetName(i, names[i]);
	PhysicsLayers::Reset();
	for (const auto& [a, b] : ignored)
		PhysicsLayers::SetCollision(a, b, false);
	for (const int layer : apartWithinObject)
		PhysicsLayers::SetIgnoreWithinObject(layer, true);
	return true;
}

} // namespace eng
