#pragma once

namespace eng
{
class SceneObject;
}

namespace Rukkus
{

/// The physics layer of a fighter: "Rukkus" for the player's fighter (the one
/// tagged "Player"), "Rukkus (Other)" for every other. Both layers keep the
/// bodies of one top-level object apart (data/layers.json), so a fighter's
/// own parts never collide with one another and a weapon in its hand, which
/// hangs in its tree, strikes other fighters and never its holder; fighters
/// bump into one another whatever their layers.
int FighterLayer(const eng::SceneObject& fighterTop);

/// Puts the fighter's top object and its whole physics tree on its layer.
void PutOnFighterLayer(eng::SceneObject& fighterTop, eng::SceneObject& physicsTree);

} // namespace Rukkus
