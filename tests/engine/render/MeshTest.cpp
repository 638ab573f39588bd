#include "eng/Mesh.h"

#include <gtest/gtest.h>

using namespace eng;

namespace
{

struct ShapeCase
{
	EShape shape;
	Vec3 size;
};

class PrimitiveShapes : public ::testing::TestWithParam<ShapeCase>
{
};

} // namespace

// Every primitive is closed and convex, so each triangle must face away from
// the centre (culling and lighting depend on it) and the mesh must fill the
// box its size names.
TEST_P(PrimitiveShapes, FaceOutwardAndFillTheirSize)
{
	const ShapeCase c = GetParam();
	ShapePart part;
	part.shape = c.shape;
	part.size = c.size;
	const MeshData mesh = BuildMesh(std::span<const ShapePart>(&part, 1));
	ASSERT_GT(mesh.indices.size(), 0u);
	ASSERT_EQ(mesh.indices.size() % 3, 0u);
	for (size_t i = 0; i < mesh.indices.size(); i += 3)
	{
		const Vec3 a = mesh.vertices[mesh.indices[i]].position;
		const Vec3 b = mesh.vertices[mesh.indices[i + 1]].position;
		const Vec3 d = mesh.vertices[mesh.indices[i + 2]].position;
		const Vec3 face = Cross(b - a, d - a);
		// Faces may pass through the centre (a wedge's slope), never face it.
		EXPECT_GE(Dot(face, (a + b + d) / 3.0f), -1e-6f) << ShapeName(c.shape) << " triangle " << i / 3;
		EXPECT_GT(Dot(face, mesh.vertices[mesh.indices[i]].normal), 0.0f)
		    << ShapeName(c.shape) << " triangle " << i / 3;
	}
	for (const MeshVertex& v : mesh.vertices)
		EXPECT_NEAR(v.normal.Length(), 1.0f, 1e-4f);
	// Round shapes are polygons: their extent may fall a few percent short.
	for (int axis = 0; axis < 3; ++axis)
		EXPECT_NEAR(mesh.boundsMax[axis] - mesh.boundsMin[axis], c.size[axis], 0.03f * c.size[axis] + 1e-4f)
		    << ShapeName(c.shape) << " axis " << axis;
}

INSTANTIATE_TEST_SUITE_P(AllShapes, PrimitiveShapes,
                         ::testing::Values(ShapeCase{EShape::Box, {1, 2, 3}}, ShapeCase{EShape::Sphere, {1, 0.5f, 2}},
                                           ShapeCase{EShape::Capsule, {0.4f, 1.6f, 0.4f}},
                                           ShapeCase{EShape::Cylinder, {1, 2, 1}},
                                           ShapeCase{EShape::Cone, {1, 1.5f, 1}}, ShapeCase{EShape::Wedge, {2, 1, 3}}));

TEST(Mesh, PartsCombineWithTheirPoseAndOwnColour)
{
	ShapePart head;
	head.shape = EShape::Sphere;
	head.size = {0.3f, 0.3f, 0.3f};
	head.position = {0, 1.7f, 0};
	ShapePart shoe;
	shoe.size = {0.2f, 0.1f, 0.3f};
	shoe.position = {0.5f, 0.05f, 0};
	shoe.rotation = {0, 90, 0};
	shoe.color = {0.1f, 0.1f, 0.1f, 1};
	shoe.hasColor = true;
	const std::vector<ShapePart> parts{head, shoe};
	const MeshData mesh = BuildMesh(parts);
	EXPECT_NEAR(mesh.boundsMax.y, 1.85f, 1e-3f);
	EXPECT_NEAR(mesh.boundsMin.y, 0.0f, 1e-3f);
	// The shoe turned a quarter round: its 0.3 m length now lies along x.
	EXPECT_NEAR(mesh.boundsMax.x, 0.65f, 1e-3f);
	size_t fixed = 0;
	for (const MeshVertex& v : mesh.vertices)
		fixed += v.color.a > 0.5f ? 1 : 0;
	EXPECT_EQ(fixed, 24u); // the box's vertices keep their own colour; the head takes the material
}

TEST(Mesh, ShapeNamesRoundTripAndUnknownNamesAreRejected)
{
	for (EShape shape : {EShape::Box, EShape::Sphere, EShape::Capsule, EShape::Cylinder, EShape::Cone, EShape::Wedge})
		EXPECT_EQ(ShapeFromName(ShapeName(shape)), shape);
	EXPECT_FALSE(ShapeFromName("Torus").has_value());
	EXPECT_FALSE(ShapeFromName("box").has_value());
}
