/*
 * Checks how scene objects behave as a tree: poses that compose from parent to child, version
 * counters that tell of a change higher up, moves between parents, and searches by path, name, tag
 * and type. Most tests build a small tree in the fixture's scene, change one object and read the
 * effect on another. The last test leaves the tree aside and checks that a Ref to a destroyed
 * object does not come to mean its successor.
 */
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace
{

using eng::Quat;
using eng::Vec3;

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f)
{
	EXPECT_NEAR(actual.x, expected.x, tolerance);
	EXPECT_NEAR(actual.y, expected.y, tolerance);
	EXPECT_NEAR(actual.z, expected.z, tolerance);
}

struct SceneTree : ::testing::Test
{
	support::TestEngine test;
	// Members are built in the order they are declared, so test must stay above scene, which is
	// bound to the engine's scene.
	eng::Scene& scene = test.GetScene();
};

TEST_F(SceneTree, WorldPoseComposesDownTheTree)
{
	auto& parent = scene.CreateObject("Parent");
	parent.SetLocalPose({1, 0, 0}, Quat::Euler(0, 90, 0));
	parent.SetLocalScale({2, 2, 2});
	auto& child = scene.CreateObject("Child", &parent);
	child.SetLocalPosition({0, 0, 1});

	ExpectNear(child.GetPosition(), {3, 0, 0}); // forward of a right-facing parent, scaled by 2
	ExpectNear(child.Forward(), {1, 0, 0});
	ExpectNear(child.GetLossyScale(), {2, 2, 2});
	ExpectNear(child.InverseTransformPoint(child.TransformPoint({1, 2, 3})), {1, 2, 3});

	// Seen from the parent at (1, 0, 0), the target lies 4 along world -z. Undoing the 90 degree
	// turn gives (4, 0, 0), and undoing the scale of 2 gives the local (2, 0, 0).
	child.SetPosition({1, 0, -4});
	ExpectNear(child.GetLocalPosition(), {2, 0, 0}); // local +x faces world -z
	ExpectNear(child.GetPosition(), {1, 0, -4});
	child.SetRotation(Quat::Identity());
	ExpectNear(child.Forward(), {0, 0, 1});

	// Moving the parent moves the cached world pose of the child.
	parent.SetPosition({0, 5, 0});
	// The local position is still (2, 0, 0), which scale and turn make (0, 0, -4), now added to
	// (0, 5, 0). The earlier reads had worked out a world pose, so a stale one would show here.
	ExpectNear(child.GetPosition(), {0, 5, -4});
}

TEST_F(SceneTree, TransformVersionMovesWithAnyAncestor)
{
	auto& root = scene.CreateObject("Root");
	auto& middle = scene.CreateObject("Middle", &root);
	auto& leaf = scene.CreateObject("Leaf", &middle);
	auto& other = scene.CreateObject("Other");

	uint64_t version = leaf.GetTransformVersion();
	root.SetLocalRotation(Quat::Euler(0, 10, 0));
	EXPECT_GT(leaf.GetTransformVersion(), version);
	version = leaf.GetTransformVersion();
	(void)leaf.GetPosition(); // reading does not count
	const uint64_t otherVersion = other.GetTransformVersion();
	// Changes an object between root and leaf: leaf must notice, while other, in a tree of its
	// own, must keep its number.
	middle.SetPosition({1, 2, 3});
	EXPECT_GT(leaf.GetTransformVersion(), version);
	EXPECT_EQ(other.GetTransformVersion(), otherVersion);
	version = leaf.GetTransformVersion();
	// A new parent counts as a change too, even though no pose was set.
	leaf.SetParent(&other);
	EXPECT_GT(leaf.GetTransformVersion(), version);
}

TEST_F(SceneTree, ReparentingKeepsTheWorldPose)
{
	auto& a = scene.CreateObject("A");
	a.SetLocalPose({0, 1, 0}, Quat::Euler(0, 45, 0));
	a.SetLocalScale({2, 1, 1});
	auto& b = scene.CreateObject("B");
	b.SetLocalPose({5, 0, 5}, Quat::Euler(30, 0, 0));

	const Vec3 position = b.GetPosition();
	const Quat rotation = b.GetRotation();
	b.SetParent(&a);
	ExpectNear(b.GetPosition(), position);
	// A quaternion and its negative are the same rotation, so the dot product may be 1 or -1, and
	// only its size is compared.
	EXPECT_NEAR(std::abs(eng::Dot(b.GetRotation(), rotation)), 1.0f, 1e-5f);
	EXPECT_EQ(b.GetParent(), &a);
	EXPECT_EQ(scene.GetRootObjects().size(), 1u);

	b.SetParent(nullptr);
	ExpectNear(b.GetPosition(), position);
	EXPECT_EQ(scene.GetRootObjects().size(), 2u);

	// Without keeping the pose the local pose stays and the world one moves.
	b.SetParent(&a, false);
	// As a root, b had equal local and world positions, so the kept local position is the old
	// world one, (5, 0, 5). Under a it is stretched to (10, 0, 5), turned by 45 degrees and raised
	// by 1, which takes it about 10 units away.
	ExpectNear(b.GetLocalPosition(), position);
	EXPECT_GT(eng::Distance(b.GetPosition(), position), 1.0f);

	// No cycles: an object cannot go under its own descendant or itself.
	a.SetParent(&b);
	a.SetParent(&a);
	EXPECT_EQ(a.GetParent(), nullptr);
	// b is still under a from the call before, so a as its root shows that the refused calls left
	// the tree as it was.
	EXPECT_EQ(&b.GetRoot(), &a);
}

TEST_F(SceneTree, FindingByPathNameTagAndType)
{
	struct Marker : eng::Component
	{
	};
	auto& fighter = scene.CreateObject("Fighter");
	fighter.tag = "Player";
	auto& container = scene.CreateObject("Player_Container", &fighter);
	auto& root = scene.CreateObject("Root", &container);
	auto& marker = root.AddComponent<Marker>();

	EXPECT_EQ(fighter.Find("Player_Container/Root"), &root);
	EXPECT_EQ(fighter.Find("Player_Container/Missing"), nullptr);
	// An empty path has no step to take and gives the object the search began at.
	EXPECT_EQ(fighter.Find(""), &fighter);
	EXPECT_EQ(scene.FindByPath("Fighter/Player_Container/Root"), &root);
	EXPECT_EQ(scene.FindByPath("/Fighter"), &fighter);
	EXPECT_EQ(scene.FindByPath("Player_Container"), nullptr); // paths start at the top
	EXPECT_EQ(root.GetPath(), "Fighter/Player_Container/Root");
	EXPECT_TRUE(root.IsChildOf(fighter));
	EXPECT_FALSE(fighter.IsChildOf(root));

	EXPECT_EQ(scene.FindWithTag("Player"), &fighter);
	EXPECT_EQ(scene.FindByName("Root"), &root);
	EXPECT_EQ(scene.FindComponent<Marker>(), &marker);
	EXPECT_EQ(fighter.GetComponentInChildren<Marker>(), &marker);
	// The search upward begins at the component's own object, so marker finds itself; container,
	// one level above, does not look down and finds none.
	EXPECT_EQ(marker.GetComponentInParent<Marker>(), &marker);
	EXPECT_EQ(container.GetComponentInParent<Marker>(), nullptr);

	// Inactive objects are skipped unless asked for.
	container.SetActive(false);
	// Root was not switched off itself: an inactive parent is enough to hide it and its
	// components.
	EXPECT_EQ(scene.FindByName("Root"), nullptr);
	EXPECT_EQ(scene.FindComponent<Marker>(), nullptr);
	EXPECT_EQ(scene.FindComponents<Marker>(true).size(), 1u);
	EXPECT_EQ(fighter.GetComponentInChildren<Marker>(), nullptr);
	EXPECT_EQ(fighter.GetComponentInChildren<Marker>(true), &marker);
	EXPECT_EQ(scene.FindWithTag("Player"), &fighter);
}

TEST(Objects, RefsOfReusedSlotsStayNone)
{
	support::TestEngine test;
	eng::Scene& scene = test.GetScene();
	eng::Ref<eng::SceneObject> first = scene.CreateObject("First");
	const eng::ObjectId firstId = first.GetId();
	scene.Destroy(*first);
	eng::Ref<eng::SceneObject> second = scene.CreateObject("Second");
	// No frame is run between Destroy and CreateObject, so the slot is free again at once. With
	// equal indices, the old Ref can be told from the new one only by the rest of its id.
	EXPECT_EQ(second.GetId().index, firstId.index); // the slot is reused...
	EXPECT_EQ(first, nullptr);                      // ...but the old Ref stays none
	EXPECT_NE(second, nullptr);
	EXPECT_EQ(second->name, "Second");
	EXPECT_EQ(eng::Ref<eng::SceneObject>(), nullptr);
	EXPECT_EQ(eng::Object::Lookup({}), nullptr);
}

} // namespace
