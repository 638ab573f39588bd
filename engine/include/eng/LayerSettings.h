#pragma once

#include <string>

namespace eng
{

/// Reads the physics layer names and the collision matrix of the project
/// from a file of the data folder (layers.json):
///     {"layers": ["Default", "Ground", "Rukkus", "Rukkus (Other)", "Objects"],
///      "ignoreCollisions": [["Rukkus", "Objects"]],
///      "ignoreWithinObject": ["Rukkus", "Rukkus (Other)"]}
/// A layer's index is its place in the list ("" leaves one unnamed); every
/// pair of layers collides except the pairs listed, and bodies under one
/// top-level object on the layers of "ignoreWithinObject" never touch one
/// another (PhysicsLayers::SetIgnoreWithinObject). Replaces the names in
/// Layers and the matrix in PhysicsLayers; on a bad file changes nothing and
/// gives a message naming the file and the entry.
bool LoadLayerSettings(const std::string& path, std::string& outError);

} // namespace eng
