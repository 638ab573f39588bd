#include "eng/Mesh.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace eng
{

namespace
{

// Segments around a round shape and rings from pole to pole: few enough to
// read as low-poly, enough that a head still looks round.
constexpr int cAround = 14;
constexpr int cRings = 8;

constexpr std::array<std::string_view, 6> cShapeNames{"Box", "Sphere", "Capsule", "Cylinder", "Cone", "Wedge"};

/// Collects vertices in the part's frame and places them with its pose.
class Builder
{
public:
	Builder(MeshData& mesh, const ShapePart& part)
	    : m_mesh(mesh), m_rotation(Quat::Euler(part.rotation)), m_position(part.position)
	{
		if (part.hasColor)
			m_color = Color{part.color.r, part.color.g, part.color.b, 1.0f};
	}

	uint32_t Vertex(Vec3 position, Vec3 normal)
	{
		const Vec3 p = m_rotation * position + m_position;
		m_mesh.vertices.push_back({p, (m_rotation * normal).Normalized(), m_color});
		m_mesh.boundsMin = m_first ? p
		                           : Vec3{std::min(p.x, m_mesh.boundsMin.x), std::min(p.y, m_mesh.boundsMin.y),
		                                  std::min(p.z, m_mesh.boundsMin.z)};
		m_mesh.boundsMax = m_first ? p
		                           : Vec3{std::max(p.x, m_mesh.boundsMax.x), std::max(p.y, m_mesh.boundsMax.y),
		                                  std::max(p.z, m_mesh.boundsMax.z)};
		m_first = false;
		m_mesh.boundingRadius = std::max(m_mesh.boundingRadius, p.Length());
		return static_cast<uint32_t>(m_mesh.vertices.size() - 1);
	}

	/// A triangle wound so that its face normal agrees with its vertex normals.
	void Triangle(uint32_t a, uint32_t b, uint32_t c)
	{
		const auto& v = m_mesh.vertices;
		const Vec3 face = Cross(v[b].position - v[a].position, v[c].position - v[a].position);
		if (face.IsZero())
			return;
		const Vec3 normals = v[a].normal + v[b].normal + v[c].normal;
		if (Dot(face, normals) < 0.0f)
			std::swap(b, c);
		m_mesh.indices.insert(m_mesh.indices.end(), {a, b, c});
	}

	/// A flat polygon given in order around its edge.
	void Flat(std::initializer_list<Vec3> corners)
	{
		const std::vector<Vec3> points(corners);
		Vec3 normal;
		for (size_t i = 1; i + 1 < points.size(); ++i)
			normal += Cross(points[i] - points[0], points[i + 1] - points[0]);
		normal = normal.Normalized();
		std::vector<uint32_t> ids;
		for (const Vec3& p : points)
			ids.push_back(Vertex(p, normal));
		for (size_t i = 1; i + 1 < ids.size(); ++i)
			Triangle(ids[0], ids[i], ids[i + 1]);
	}

	/// Quads between consecutive rings of cAround + 1 vertices each.
	void Strip(uint32_t firstRing, int ringCount)
	{
		const uint32_t stride = cAround + 1;
		for (int r = 0; r + 1 < ringCount; ++r)
			for (uint32_t s = 0; s < cAround; ++s)
			{
				const uint32_t a = firstRing + static_cast<uint32_t>(r) * stride + s;
				const uint32_t b = a + stride;
				Triangle(a, b, a + 1);
				Triangle(a + 1, b, b + 1);
			}
	}

	/// A flat disc at height y facing along normalY (+1 or -1).
	void Disc(float y, float rx, float rz, float normalY)
	{
		const Vec3 normal{0, normalY, 0};
		const uint32_t centre = Vertex({0, y, 0}, normal);
		const uint32_t first = Ring(y, rx, rz, [normal](float, float) { return normal; });
		for (uint32_t s = 0; s < cAround; ++s)
			Triangle(centre, first + s, first + s + 1);
	}

	/// cAround + 1 vertices around the y axis (the seam repeated); normal(cos,
	/// sin) gives each vertex's normal from its angle.
	template <class NormalFn> uint32_t Ring(float y, float rx, float rz, NormalFn normal)
	{
		const uint32_t first = static_cast<uint32_t>(m_mesh.vertices.size());
		for (int s = 0; s <= cAround; ++s)
		{
			const float a = 2.0f * cPi * static_cast<float>(s) / cAround;
			const float c = std::cos(a);
			const float sn = std::sin(a);
			Vertex({rx * c, y, rz * sn}, normal(c, sn));
		}
		return first;
	}

private:
	MeshData& m_mesh;
	Quat m_rotation;
	Vec3 m_position;
	Color m_color{1, 1, 1, 0};
	bool m_first = true;
};

void Box(Builder& b, Vec3 h)
{
	const Vec3 c[8] = {{-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, h.y, -h.z}, {-h.x, h.y, -h.z},
	                   {-h.x, -h.y, h.z},  {h.x, -h.y, h.z},  {h.x, h.y, h.z},  {-h.x, h.y, h.z}};
	// Each face listed counter-clockwise as seen from outside in the world's frame.
	b.Flat({c[0], c[3], c[2], c[1]}); // back (-z)
	b.Flat({c[4], c[5], c[6], c[7]}); // front (+z)
	b.Flat({c[0], c[4], c[7], c[3]}); // left (-x)
	b.Flat({c[1], c[2], c[6], c[5]}); // right (+x)
	b.Flat({c[3], c[7], c[6], c[2]}); // top
	b.Flat({c[0], c[1], c[5], c[4]}); // bottom
}

void Wedge(Builder& b, Vec3 h)
{
	const Vec3 bl{-h.x, -h.y, -h.z}, br{h.x, -h.y, -h.z}, fl{-h.x, -h.y, h.z}, fr{h.x, -h.y, h.z};
	const Vec3 tl{-h.x, h.y, -h.z}, tr{h.x, h.y, -h.z};
	b.Flat({bl, br, fr, fl}); // bottom
	b.Flat({bl, tl, tr, br}); // back
	b.Flat({tl, fl, fr, tr}); // slope
	b.Flat({bl, fl, tl});     // left
	b.Flat({br, tr, fr});     // right
}

/// An ellipsoid of radii r, or a capsule when its two halves are pulled
/// apart by 2 * halfCylinder along y.
void Round(Builder& b, Vec3 r, float halfCylinder)
{
	uint32_t first = 0;
	int rings = 0;
	for (int half = 0; half < 2; ++half)
		for (int i = half * cRings / 2; i <= (half + 1) * cRings / 2; ++i)
		{
			const float phi = cPi * static_cast<float>(i) / cRings; // 0 at the top pole
			const float s = std::sin(phi);
			const float c = std::cos(phi);
			const float offset = half == 0 ? halfCylinder : -halfCylinder;
			// Ellipsoid normal: the gradient of its implicit equation.
			const uint32_t ring = b.Ring(r.y * c + offset, r.x * s, r.z * s,
			                             [&](float cs, float sn) {
				                             return Vec3{s * cs / r.x, c / r.y, s * sn / r.z};
			                             });
			if (rings++ == 0)
				first = ring;
		}
	b.Strip(first, rings);
}

void Cylinder(Builder& b, Vec3 r, float halfHeight)
{
	const auto side = [&](float c, float s) { return Vec3{c / r.x, 0, s / r.z}; };
	const uint32_t bottom = b.Ring(-halfHeight, r.x, r.z, side);
	b.Ring(halfHeight, r.x, r.z, side);
	b.Strip(bottom, 2);
	b.Disc(halfHeight, r.x, r.z, 1.0f);
	b.Disc(-halfHeight, r.x, r.z, -1.0f);
}

void Cone(Builder& b, Vec3 r, float halfHeight)
{
	// Side normals lean up by the slope; the apex ring collapses to a point
	// but keeps the side's normals.
	const float height = 2.0f * halfHeight;
	const auto side = [&](float c, float s) { return Vec3{c / r.x, 1.0f / height, s / r.z}; };
	const uint32_t base = b.Ring(-halfHeight, r.x, r.z, side);
	b.Ring(halfHeight, 0.0f, 0.0f, side);
	b.Strip(base, 2);
	b.Disc(-halfHeight, r.x, r.z, -1.0f);
}

} // namespace

std::optional<EShape> ShapeFromName(std::string_view name)
{
	for (size_t i = 0; i < cShapeNames.size(); ++i)
		if (cShapeNames[i] == name)
			return static_cast<EShape>(i);
	return std::nullopt;
}

std::string_view ShapeName(EShape shape) { return cShapeNames[static_cast<size_t>(shape)]; }

void AppendShape(MeshData& mesh, const ShapePart& part)
{
	const bool firstShape = mesh.vertices.empty();
	const Vec3 savedMin = mesh.boundsMin, savedMax = mesh.boundsMax;
	Builder b(mesh, part);
	const Vec3 h = part.size * 0.5f;
	switch (part.shape)
	{
	case EShape::Box:
		Box(b, h);
		break;
	case EShape::Wedge:
		Wedge(b, h);
		break;
	case EShape::Sphere:
		Round(b, h, 0.0f);
		break;
	case EShape::Capsule:
	{
		const float radius = h.x;
		Round(b, {radius, radius, radius}, std::max(h.y - radius, 0.0f));
		break;
	}
	case EShape::Cylinder:
		Cylinder(b, h, h.y);
		break;
	case EShape::Cone:
		Cone(b, h, h.y);
		break;
	}
	if (!firstShape)
	{
		// The builder tracked this shape's bounds only; merge with the earlier ones.
		mesh.boundsMin = {std::min(savedMin.x, mesh.boundsMin.x), std::min(savedMin.y, mesh.boundsMin.y),
		                  std::min(savedMin.z, mesh.boundsMin.z)};
		mesh.boundsMax = {std::max(savedMax.x, mesh.boundsMax.x), std::max(savedMax.y, mesh.boundsMax.y),
		                  std::max(savedMax.z, mesh.boundsMax.z)};
	}
}

MeshData BuildMesh(std::span<const ShapePart> parts)
{
	MeshData mesh;
	for (const ShapePart& part : parts)
		AppendShape(mesh, part);
	return mesh;
}

} // namespace eng
