/*
 * Picks a fighter's layer from the tag of its top object and writes it down the physics tree.
 */
#include "body/FighterLayer.h"

#include "eng/Layers.h"
#include "eng/SceneObject.h"

namespace Rukkus
{

namespace
{

void SetLayer(eng::SceneObject& object, int layer)
{
	object.layer = layer;
	for (eng::SceneObject* child : object.GetChildren())
		SetLayer(*child, layer);
}

} // namespace

int FighterLayer(const eng::SceneObject& fighterTop)
{
	const char* name = fighterTop.tag == "Player" ? "Rukkus" : "Rukkus (Other)";
	// Without a layer of that name, the top object's present layer is kept and spread to the
	// physics tree.
	return eng::Layers::NameToLayer(name).value_or(fighterTop.layer);
}

void PutOnFighterLayer(eng::SceneObject& fighterTop, eng::SceneObject& physicsTree)
{
	const int layer = FighterLayer(fighterTop);
	fighterTop.layer = layer;
	SetLayer(physicsTree, layer);
}

} // namespace Rukkus
