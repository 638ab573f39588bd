// Bodies, colliders and joints leaving a running world, one by one or many
// at once: what remains simulates exactly as it did before removals found
// what they remove through indexes (same poses to the bit, same contacts),
// and Bullet's lists come out of each removal in the order its own removals
// leave them.

#include "eng/Collision.h"
#include "eng/ConfigurableJoint.h"
#include "support/PhysicsTestContext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

using namespace eng;

namespace
{

/// Counts the contact events of its object.
class ContactCount : public Component
{
public:
	uint64_t enters = 0;
	uint64_t stays = 0;
	uint64_t exits = 0;
	void OnCollisionEnter(const Collision&) override { ++enters; }
	void OnCollisionStay(const Collision& c) override { stays += 1 + c.contacts.size(); }
	void OnCollisionExit(const Collision&) override { ++exits; }
};

/// Destroys its objects and components in the next frame's update, so that
/// they all go in the one pass at the end of that frame, as a scene's do.
class Doom : public Component
{
public:
	std::vector<Ref<SceneObject>> objects;
	std::vector<Ref<Component>> components;
	void OnUpdate() override
	{
		for (const Ref<SceneObject>& object : objects)
			if (object.Get() != nullptr)
				GetScene().Destroy(*object.Get());
		for (const Ref<Component>& component : components)
			if (component.Get() != nullptr)
				GetScene().Destroy(*component.Get());
		GetScene().Destroy(*this);
	}
};

/// Three jointed figures whose hands touch, on a floor, beside a stack of
/// crates whose middle crate has two colliders on child objects.
struct Arena
{
	support::PhysicsTestContext context;
	std::vector<SceneObject*> figures;
	std::vector<RigidBody*> crates;

	Arena()
	{
		context.CreateFloor();
		for (float x : {-1.2f, 0.0f, 1.2f})
			figures.push_back(&context.CreateFigure({x, 0, 0}));
		crates.push_back(&context.CreateBox({0, 0.25f, 2}, {0.5f, 0.5f, 0.5f}, 5));
		SceneObject& pair = context.GetScene().CreateObject("Dumbbell");
		pair.SetPosition({0.1f, 0.8f, 2});
		for (float x : {-0.3f, 0.3f})
		{
			SceneObject& end = context.GetScene().CreateObject("End", &pair);
			end.SetLocalPosition({x, 0, 0});
			end.AddComponent<BoxCollider>().size = {0.3f, 0.3f, 0.3f};
		}
		crates.push_back(&pair.AddComponent<RigidBody>());
		crates.back()->mass = 4;
		crates.push_back(&context.CreateBox({0, 1.4f, 2}, {0.4f, 0.4f, 0.4f}, 2));
		for (RigidBody* body : context.GetScene().FindComponents<RigidBody>())
			body->GetSceneObject().AddComponent<ContactCount>();
	}

	/// The figure's parts in the order they were made (root first).
	std::vector<SceneObject*> Parts(int figure) const
	{
		std::vector<SceneObject*> parts;
		std::function<void(SceneObject&)> walk = [&](SceneObject& object)
		{
			for (SceneObject* child : object.GetChildren())
			{
				parts.push_back(child);
				walk(*child);
			}
		};
		walk(*figures[static_cast<size_t>(figure)]);
		std::sort(parts.begin(), parts.end(),
		          [](const SceneObject* a, const SceneObject* b) { return a->GetId().index < b->GetId().index; });
		return parts;
	}

	/// Every body's pose to the bit and every contact count, in one figure.
	std::string Digest()
	{
		uint64_t hash = 14695981039346656037ull;
		const auto mix = [&hash](const void* data, size_t size)
		{
			const auto* bytes = static_cast<const unsigned char*>(data);
			for (size_t i = 0; i < size; ++i)
				hash = (hash ^ bytes[i]) * 1099511628211ull;
		};
		for (RigidBody* body : context.GetScene().FindComponents<RigidBody>(true))
		{
			const Vec3 p = body->GetPosition();
			const Quat q = body->GetRotation();
			const float values[] = {p.x, p.y, p.z, q.x, q.y, q.z, q.w};
			mix(values, sizeof values);
			if (const auto* count = body->GetSceneObject().GetComponent<ContactCount>())
			{
				const uint64_t counts[] = {count->enters, count->stays, count->exits};
				mix(counts, sizeof counts);
			}
		}
		char text[17];
		std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
		return text;
	}
};

struct RemovalCase
{
	const char* name;
	std::function<void(Arena&, Doom&)> remove;
	const char* digest;
};

} // namespace

TEST(Removal, WhatRemainsSimulatesAsBefore)
{
	const RemovalCase cases[] = {
	    {"the body of a chest, with its own joint and the joints of head and arms to it",
	     [](Arena& arena, Doom& doom) { doom.components.emplace_back(arena.Parts(1)[2]->GetComponent<RigidBody>()); },
	     "0c113e5c8c377985"},
	    {"one of two colliders of a crate",
	     [](Arena& arena, Doom& doom) {
		     doom.components.emplace_back(arena.crates[1]->GetSceneObject().GetChildren()[0]->GetComponent<Collider>());
	     },
	     "52e1ec6a2d88eebb"},
	    {"the joint of an arm alone",
	     [](Arena& arena, Doom& doom)
	     { doom.components.emplace_back(arena.Parts(1)[4]->GetComponent<ConfigurableJoint>()); },
	     "74e9c1835c9c3756"},
	    {"two figures and a crate in one pass",
	     [](Arena& arena, Doom& doom)
	     {
		     doom.objects.emplace_back(arena.figures[0]);
		     doom.objects.emplace_back(arena.figures[2]);
		     doom.objects.emplace_back(&arena.crates[0]->GetSceneObject());
	     },
	     "545ed56546d5ee88"},
	};
	for (const RemovalCase& removal : cases)
	{
		Arena arena;
		arena.context.Step(25);
		Doom& doom = arena.context.GetScene().CreateObject("Doom").AddComponent<Doom>();
		removal.remove(arena, doom);
		arena.context.Step(50);
		EXPECT_EQ(arena.Digest(), removal.digest) << removal.name;
	}
}
