/*
 * Turns a stored index into the caption a menu shows, by way of the name of the object or material
 * at that index.
 */
#include "menus/ChoiceName.h"

#include "eng/SceneObject.h"

#include <cctype>

namespace Rukkus
{

std::string DisplayName(const std::string& name)
{
	std::string shown;
	for (size_t i = 0; i < name.size(); ++i)
	{
		const auto c = static_cast<unsigned char>(name[i]);
		// A space goes in only where a capital follows a small letter, so "TopHat" becomes "TOP
		// HAT", while "HAT" and "Hair2" stay in one word. The casts to unsigned char are needed
		// because the character tests are undefined for negative values.
		if (i > 0 && std::isupper(c) && std::islower(static_cast<unsigned char>(name[i - 1])))
			shown += ' ';
		shown += static_cast<char>(std::toupper(c));
	}
	return shown;
}

std::string PieceName(const Pieces& pieces, int index)
{
	if (index < 0 || static_cast<size_t>(index) >= pieces.size())
		return "";
	const eng::SceneObject* piece = pieces[static_cast<size_t>(index)].Get();
	return index > 0 && piece != nullptr ? DisplayName(piece->name) : "NONE";
}

std::string MaterialName(const Palette& palette, int index)
{
	if (index < 0 || static_cast<size_t>(index) >= palette.size())
		return "";
	const eng::MaterialRef& material = palette[static_cast<size_t>(index)];
	return material != nullptr ? DisplayName(material->name) : "";
}

} // namespace Rukkus
