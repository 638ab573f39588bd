/*
 * Turns a collider and a scale into a Bullet shape, a volume or a closest point. BuildShape fills
 * a ColliderRecord, which owns the shape and, for triangle meshes, the arrays the shape reads
 * from. The scaling rules for boxes, spheres and capsules appear in the volume, shape and
 * closest-point code alike, so a change to one of them belongs in all three. Coordinates are
 * relative to the shape's own origin; the collider's center enters only the signature.
 */
#include "physics/ColliderShapes.h"

#include "physics/BulletMath.h"
#include "physics/PhysicsRecords.h"

#include <algorithm>
#include <cmath>

namespace eng::physics
{

namespace
{

// Floor for extents and volumes, so that a zero size still gives a result above zero.
constexpr float cMinExtent = 1e-4f;

float MaxOf(Vec3 v) { return std::max({v.x, v.y, v.z}); }

/// Radius scale and length scale of a capsule along its direction.
void CapsuleScales(const CapsuleCollider& capsule, Vec3 scale, float& outRadiusScale, float& outLengthScale)
{
	// Scale (1, 3, 2) along y gives length scale 3 and radius scale 2: the cross-section stays
	// round, at the larger of its two scales.
	const int axis = std::clamp(capsule.direction, 0, 2);
	outLengthScale = scale[axis];
	outRadiusScale = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
}

// The height includes both round ends, so the radius is taken off half of it. At scale 1, radius
// 0.5 and height 2 give a half length of 0.5; a height of at most twice the radius gives 0, a
// sphere.
void CapsuleSize(const CapsuleCollider& capsule, Vec3 scale, float& outRadius, float& outHalfLength)
{
	float radiusScale = 1, lengthScale = 1;
	CapsuleScales(capsule, scale, radiusScale, lengthScale);
	outRadius = std::max(cMinExtent, capsule.radius * radiusScale);
	outHalfLength = std::max(0.0f, capsule.height * lengthScale * 0.5f - outRadius);
}

/// Closest point to p on triangle abc. Based on: Christer Ericson,
/// "Real-Time Collision Detection", 5.1.5.
Vec3 ClosestOnTriangle(Vec3 p, Vec3 a, Vec3 b, Vec3 c)
{
	// d1 to d6 place p along ab and ac as seen from the three corners. Corners and edges are ruled
	// out one by one, and the face is what remains.
	const Vec3 ab = b - a, ac = c - a, ap = p - a;
	const float d1 = Dot(ab, ap), d2 = Dot(ac, ap);
	if (d1 <= 0 && d2 <= 0)
		return a;
	const Vec3 bp = p - b;
	const float d3 = Dot(ab, bp), d4 = Dot(ac, bp);
	if (d3 >= 0 && d4 <= d3)
		return b;
	// vc, vb and va are the unscaled weights of c, b and a. With a (0, 0, 0), b (2, 0, 0), c (0,
	// 2, 0) and p (1, -1, 0), d1 is 2, d3 is -2 and vc is -8, so the answer lies halfway along ab,
	// at (1, 0, 0).
	const float vc = d1 * d4 - d3 * d2;
	if (vc <= 0 && d1 >= 0 && d3 <= 0)
		return a + ab * (d1 / (d1 - d3));
	const Vec3 cp = p - c;
	const float d5 = Dot(ab, cp), d6 = Dot(ac, cp);
	if (d6 >= 0 && d5 <= d6)
		return c;
	const float vb = d5 * d2 - d1 * d6;
	if (vb <= 0 && d2 >= 0 && d6 <= 0)
		return a + ac * (d2 / (d2 - d6));
	const float va = d3 * d6 - d5 * d4;
	if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0)
		return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
	const float denom = 1.0f / (va + vb + vc);
	return a + ab * (vb * denom) + ac * (vc * denom);
}

} // namespace

Vec3 AbsScale(Vec3 scale) { return {std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)}; }

std::vector<float> ShapeSignature(const Collider& collider, Vec3 scale)
{
	// The number after the scale tells the types apart: a box of size (0.5, 2, 1) and a capsule of
	// radius 0.5, height 2 and direction 1 would otherwise compare equal.
	std::vector<float> s{collider.center.x, collider.center.y, collider.center.z, scale.x, scale.y, scale.z};
	if (const auto* box = dynamic_cast<const BoxCollider*>(&collider))
		s.insert(s.end(), {1, box->size.x, box->size.y, box->size.z});
	else if (const auto* sphere = dynamic_cast<const SphereCollider*>(&collider))
		s.insert(s.end(), {2, sphere->radius});
	else if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider))
		s.insert(s.end(), {3, capsule->radius, capsule->height, static_cast<float>(capsule->direction)});
	else if (const auto* mesh = dynamic_cast<const MeshCollider*>(&collider))
		s.insert(s.end(), {4, static_cast<float>(mesh->vertices.size()), static_cast<float>(mesh->indices.size()),
		                   mesh->convex ? 1.0f : 0.0f});
	return s;
}

float ShapeVolume(const Collider& collider, Vec3 scale)
{
	if (const auto* box = dynamic_cast<const BoxCollider*>(&collider))
	{
		const Vec3 size = AbsScale(box->size.Scaled(scale));
		return std::max(cMinExtent, size.x * size.y * size.z);
	}
	if (const auto* sphere = dynamic_cast<const SphereCollider*>(&collider))
	{
		const float r = std::fabs(sphere->radius) * MaxOf(scale);
		return std::max(cMinExtent, 4.0f / 3.0f * cPi * r * r * r);
	}
	if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider))
	{
		float r = 0, half = 0;
		CapsuleSize(*capsule, scale, r, half);
		return std::max(cMinExtent, cPi * r * r * (2.0f * half + 4.0f / 3.0f * r));
	}
	if (const auto* mesh = dynamic_cast<const MeshCollider*>(&collider))
	{
		// A mesh counts as the box around its scaled vertices, not as its true volume. The bounds
		// start inside out, so an empty mesh must not reach the product.
		Vec3 lo{1e30f, 1e30f, 1e30f}, hi{-1e30f, -1e30f, -1e30f};
		for (const Vec3& v : mesh->vertices)
			for (int i = 0; i < 3; ++i)
			{
				lo[i] = std::min(lo[i], v[i] * scale[i]);
				hi[i] = std::max(hi[i], v[i] * scale[i]);
			}
		const Vec3 size = hi - lo;
		return mesh->vertices.empty() ? cMinExtent : std::max(cMinExtent, size.x * size.y * size.z);
	}
	return cMinExtent;
}

void BuildShape(ColliderRecord& record, Vec3 scale, bool onBody)
{
	// The shape goes before meshData because a triangle mesh shape holds a bare pointer to it.
	record.shape.reset();
	record.meshData.reset();
	const Collider& collider = *record.collider;
	if (const auto* box = dynamic_cast<const BoxCollider*>(&collider))
	{
		Vec3 half = AbsScale(box->size.Scaled(scale)) * 0.5f;
		for (int i = 0; i < 3; ++i)
			half[i] = std::max(half[i], cMinExtent);
		// Half extents of 0.5, 0.01 and 0.5 get a margin of 0.01 instead of 0.04.
		auto shape = std::make_unique<btBoxShape>(ToBt(half));
		// Keep the rounding margin inside thin boxes.
		shape->setMargin(std::min(btScalar(0.04), btScalar(0.5) * std::min({half.x, half.y, half.z}) * 2));
		record.shape = std::move(shape);
	}
	else if (const auto* sphere = dynamic_cast<const SphereCollider*>(&collider))
		record.shape = std::make_unique<btSphereShape>(std::max(cMinExtent, std::fabs(sphere->radius) * MaxOf(scale)));
	else if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider))
	{
		// Bullet's capsule height is the distance between the centres of the two ends, hence 2 *
		// half.
		float r = 0, half = 0;
		CapsuleSize(*capsule, scale, r, half);
		switch (std::clamp(capsule->direction, 0, 2))
		{
		case 0:
			record.shape = std::make_unique<btCapsuleShapeX>(r, 2 * half);
			break;
		case 2:
			record.shape = std::make_unique<btCapsuleShapeZ>(r, 2 * half);
			break;
		default:
			record.shape = std::make_unique<btCapsuleShape>(r, 2 * half);
			break;
		}
	}
	else if (const auto* mesh = dynamic_cast<const MeshCollider*>(&collider))
	{
		if (mesh->vertices.empty())
			return;
		if (mesh->convex)
		{
			auto hull = std::make_unique<btConvexHullShape>();
			for (const Vec3& v : mesh->vertices)
				hull->addPoint(ToBt(v.Scaled(scale)), false);
			hull->recalcLocalAabb();
			record.shape = std::move(hull);
		}
		else
		{
			// Bullet's triangle mesh shape is meant for static geometry, so on a body the record
			// is left without a shape.
			if (onBody || mesh->indices.size() < 3)
				return;
			record.meshVertices.clear();
			for (const Vec3& v : mesh->vertices)
				record.meshVertices.insert(record.meshVertices.end(), {v.x * scale.x, v.y * scale.y, v.z * scale.z});
			record.meshIndices.clear();
			// Drops an incomplete last triangle: 7 indices become 6.
			const size_t count = mesh->indices.size() / 3 * 3;
			for (size_t i = 0; i < count; ++i)
			{
				// Out-of-range indices collapse onto vertex 0 rather than reading past the array.
				const uint32_t index = mesh->indices[i];
				record.meshIndices.push_back(index < mesh->vertices.size() ? static_cast<int>(index) : 0);
			}
			// Bullet reads these arrays in place, so meshVertices and meshIndices must not be
			// resized while the shape lives.
			record.meshData = std::make_unique<btTriangleIndexVertexArray>(
			    static_cast<int>(count / 3), record.meshIndices.data(), 3 * static_cast<int>(sizeof(int)),
			    static_cast<int>(mesh->vertices.size()), record.meshVertices.data(),
			    3 * static_cast<int>(sizeof(btScalar)));
			record.shape = std::make_unique<btBvhTriangleMeshShape>(record.meshData.get(), true);
		}
	}
	// The shape points back at its record, which must not move in memory while the shape exists.
	if (record.shape)
		record.shape->setUserPointer(&record);
}

} // namespace eng::physics

namespace eng
{

Vec3 BoxCollider::ClosestPointLocal(Vec3 p, Vec3 scale) const
{
	const Vec3 half = physics::AbsScale(size.Scaled(scale)) * 0.5f;
	return {Clamp(p.x, -half.x, half.x), Clamp(p.y, -half.y, half.y), Clamp(p.z, -half.z, half.z)};
}

Vec3 SphereCollider::ClosestPointLocal(Vec3 p, Vec3 scale) const
{
	const float r = std::fabs(radius) * physics::MaxOf(scale);
	const float length = p.Length();
	return length <= r ? p : p * (r / length);
}

Vec3 CapsuleCollider::ClosestPointLocal(Vec3 p, Vec3 scale) const
{
	float r = 0, half = 0;
	physics::CapsuleSize(*this, scale, r, half);
	const int axis = std::clamp(direction, 0, 2);
	Vec3 onAxis;
	onAxis[axis] = Clamp(p[axis], -half, half);
	const Vec3 d = p - onAxis;
	const float length = d.Length();
	// The radius is at least cMinExtent, so a point on the axis returns as it is and never divides
	// by a zero length.
	return length <= r ? p : onAxis + d * (r / length);
}

// Gives a point of the mesh even for a p inside it, where the other colliders return p itself.
// Vertex 0 is the starting candidate and stays the answer when no triangle has valid indices.
Vec3 MeshCollider::ClosestPointLocal(Vec3 p, Vec3 scale) const
{
	if (vertices.empty())
		return p;
	Vec3 best = vertices[0].Scaled(scale);
	float bestDistance = (best - p).SqrLength();
	auto consider = [&](Vec3 candidate)
	{
		const float distance = (candidate - p).SqrLength();
		if (distance < bestDistance)
		{
			bestDistance = distance;
			best = candidate;
		}
	};
	if (convex || indices.size() < 3)
	{
		// Nearest hull vertex: close enough for the game's uses of hulls.
		for (const Vec3& v : vertices)
			consider(v.Scaled(scale));
		return best;
	}
	for (size_t i = 0; i + 2 < indices.size(); i += 3)
	{
		if (indices[i] >= vertices.size() || indices[i + 1] >= vertices.size() || indices[i + 2] >= vertices.size())
			continue;
		consider(physics::ClosestOnTriangle(p, vertices[indices[i]].Scaled(scale),
		                                    vertices[indices[i + 1]].Scaled(scale),
		                                    vertices[indices[i + 2]].Scaled(scale)));
	}
	return best;
}

} // namespace eng
