#pragma once

namespace eng
{
class SceneObject;
}

namespace Rukkus
{

/// The physics layer of a fighter: "Rukkus" for the player's fighter (the one
/// tagged "Player"), "Rukkus (Other)" for every other. Neither layer meets
/// itself (data/layers.json), so a fighter's own parts never collide with one
/// another and a weapon in its hand, which takes its layer, strikes other
/// fighters and never its holder. Fighters of the two layers meet as before.
int FighterLayer(const eng::SceneObject& fighterTop);

/// Puts the fighter's top object and its whole physics tree on its layer.
void PutOnFighterLayer(eng::SceneObject& fighterTop, eng::SceneObject& physicsTree);

} // namespace Rukkus
