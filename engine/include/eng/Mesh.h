#pragma once

// Meshes built from primitive shapes, so that fighters, armour, weapons and
// arenas are described in data instead of model files.

#include "eng/Math.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace eng
{

enum class EShape : uint8_t
{
	Box,
	Sphere,
	Capsule,
	Cylinder,
	Cone,
	Wedge,
};

/// "Box", "Sphere", "Capsule", "Cylinder", "Cone", "Wedge".
std::optional<EShape> ShapeFromName(std::string_view name);
std::string_view ShapeName(EShape shape);

/// One primitive of a combined mesh, in the owning object's local frame.
///
/// size is the full extent along each local axis: a box's edges; a sphere's
/// three diameters (an ellipsoid when they differ); a capsule's diameter (x)
/// and total height (y, along its axis); a cylinder's and a cone's diameters
/// (x, z) and height (y, apex up); a wedge's box with its top sloping down
/// from the back edge (-z) to the front bottom edge (+z).
struct ShapePart
{
	EShape shape = EShape::Box;
	Vec3 size = Vec3::One();
	Vec3 position;
	/// Euler degrees, z first, then x, then y.
	Vec3 rotation;
	/// The part's own colour; when hasColor is false it takes the renderer's
	/// material colour (so skins and team colours recolour it).
	Color color;
	bool hasColor = false;
};

struct MeshVertex
{
	Vec3 position;
	Vec3 normal;
	/// Fixed colour of the vertex; alpha 0 means "use the material colour".
	Color color{1, 1, 1, 0};
};

/// Triangles with outward normals; every triangle (a, b, c) satisfies
/// Cross(b - a, c - a) pointing out of the surface.
struct MeshData
{
	std::vector<MeshVertex> vertices;
	std::vector<uint32_t> indices;
	Vec3 boundsMin;
	Vec3 boundsMax;
	/// Radius of a sphere about the origin holding every vertex.
	float boundingRadius = 0.0f;
};

/// Adds one primitive to a mesh.
void AppendShape(MeshData& mesh, const ShapePart& part);
/// The combined mesh of several primitives.
MeshData BuildMesh(std::span<const ShapePart> parts);

} // namespace eng
