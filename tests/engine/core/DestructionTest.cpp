#include "engine/core/PhaseRecorder.h"

#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <functional>

using coretest::Filter;
using coretest::Log;
using coretest::PhaseRecorder;
using coretest::SystemRecorder;

namespace
{

/// Runs an action in every OnUpdate.
class OnEveryUpdate : public PhaseRecorder
{
public:
	OnEveryUpdate(Log& log, std::string label, std::function<void(OnEveryUpdate&)> action)
	    : PhaseRecorder(log, std::move(label)), m_action(std::move(action))
	{
	}
	void OnUpdate() override
	{
		PhaseRecorder::OnUpdate();
		m_action(*this);
	}

private:
	std::function<void(OnEveryUpdate&)> m_action;
};

TEST(Destruction, HappensAtTheEndOfTheFrameWithChildren)
{
	Log log;
	support::TestEngine test;
	eng::Scene& scene = test.GetScene();
	scene.AddSystem<SystemRecorder>(log);
	auto& parent = scene.CreateObject("Parent");
	auto& child = scene.CreateObject("Child", &parent);
	child.AddComponent<PhaseRecorder>(log, "child");
	eng::Ref<eng::SceneObject> parentRef = parent;
	eng::Ref<eng::SceneObject> childRef = child;
	eng::Ref<PhaseRecorder> recorderRef = child.GetComponent<PhaseRecorder>();

	bool killed = false;
	scene.CreateObject("Killer").AddComponent<OnEveryUpdate>(log, "killer",
	                                                         [&](OnEveryUpdate& self)
	                                                         {
		                                                         if (killed)
			                                                         return;
		                                                         killed = true;
		                                                         self.GetScene().Destroy(*parentRef);
		                                                         // Still readable for the rest of the frame, but no
		                                                         // longer found, and it says it is going.
		                                                         EXPECT_NE(childRef, nullptr);
		                                                         EXPECT_TRUE(recorderRef->IsBeingDestroyed());
		                                                         EXPECT_FALSE(self.IsBeingDestroyed());
		                                                         EXPECT_EQ(self.GetScene().FindByName("Child"),
		                                                                   nullptr);
	                                                         });
	test.Step();

	EXPECT_EQ(parentRef, nullptr);
	EXPECT_EQ(childRef, nullptr);
	EXPECT_EQ(recorderRef, nullptr);
	EXPECT_FALSE(recorderRef);
	EXPECT_EQ(recorderRef.Get(), nullptr);
	// The child was created before the killer: it ran OnUpdate; it got no
	// OnLateUpdate once marked, then its OnDestroy before the systems heard.
	EXPECT_EQ(Filter(log, "child:"), (Log{"child:Create", "child:Start", "child:Update", "child:Destroy"}));
	EXPECT_EQ(Filter(log, "sys:Dropped").size(), 1u);
	ASSERT_EQ(log.back(), "sys:Dropped");
	EXPECT_EQ(log[log.size() - 2], "child:Destroy");
	EXPECT_EQ(scene.GetRootObjects().size(), 1u);
}

// Handlers destroy objects later in the walk, themselves and create new ones
// while the scene iterates: every Ref reads none afterwards and nothing dangles.
TEST(Destruction, HandlersDestroyingDuringTheWalkAreSafe)
{
	Log log;
	support::TestEngine test;
	eng::Scene& scene = test.GetScene();
	std::vector<eng::Ref<eng::SceneObject>> victims;
	scene.CreateObject("Killer").AddComponent<OnEveryUpdate>(
	    log, "killer",
	    [&](OnEveryUpdate& self)
	    {
		    for (auto& victim : victims)
			    if (victim)
				    self.GetScene().Destroy(*victim);
		    self.GetScene().Destroy(self.GetSceneObject());
		    self.GetScene().CreateObject("Newborn").AddComponent<PhaseRecorder>(log, "newborn");
		    self.GetScene().Destroy(self.GetSceneObject()); // twice is harmless
	    });
	for (int i = 0; i < 20; ++i)
	{
		auto& victim = scene.CreateObject("Victim");
		victim.AddComponent<PhaseRecorder>(log, "victim");
		scene.CreateObject("Grandchild", &scene.CreateObject("Child", &victim)).AddComponent<PhaseRecorder>(log, "g");
		victims.emplace_back(victim);
	}
	test.Step();

	for (auto& victim : victims)
		EXPECT_EQ(victim, nullptr);
	EXPECT_TRUE(Filter(log, "victim:Update").empty());
	EXPECT_EQ(Filter(log, "victim:Destroy").size(), 20u);
	EXPECT_EQ(Filter(log, "g:Destroy").size(), 20u);
	ASSERT_EQ(scene.GetRootObjects().size(), 1u);
	EXPECT_EQ(scene.GetRootObjects()[0]->name, "Newborn");
	test.Step();
	EXPECT_EQ(Filter(log, "newborn:"), (Log{"newborn:Create", "newborn:Start", "newborn:Late", "newborn:Fixed",
	                                        "newborn:Update", "newborn:Late"}));
}

/// Records, after every OnDestroy, the order in which the systems hear of
/// the dying components.
class DropRecorder : public eng::SceneSystem
{
public:
	explicit DropRecorder(Log& log) : m_log(&log) {}
	void OnComponentDestroyed(eng::Component& component) override
	{
		if (dynamic_cast<PhaseRecorder*>(&component) != nullptr)
			m_log->push_back(component.GetSceneObject().name);
	}

private:
	Log* m_log;
};

/// On its OnDestroy, grows the dying tree: one more component on its own
/// object and a child with a component of its own.
class GrowsWhenDying : public PhaseRecorder
{
public:
	using PhaseRecorder::PhaseRecorder;
	void OnDestroy() override
	{
		PhaseRecorder::OnDestroy();
		GetSceneObject().AddComponent<PhaseRecorder>(*m_growLog, GetSceneObject().name + "+");
		GetScene().CreateObject("Late", &GetSceneObject()).AddComponent<PhaseRecorder>(*m_growLog, "Late");
	}
	Log* m_growLog = nullptr;
};

// Many trees go at once, by a scene load or by requests in a frame: every
// component hears OnDestroy exactly once, tree by tree in the order the
// trees were asked to go, each tree top-down with an object's components in
// the order they were added. What a handler adds to a dying tree goes too:
// a component added to the object being walked right after that object's
// others, a new child after everything that was there. The systems hear of
// them in the same order.
TEST(Destruction, ManyTreesHearOnDestroyOnceInTreeOrder)
{
	constexpr int cTrees = 300;
	constexpr int cGrower = 150;
	for (const bool byLoad : {true, false})
	{
		SCOPED_TRACE(byLoad ? "scene load" : "requests in reverse order");
		Log log;
		Log dropped;
		support::TestEngine test;
		eng::Scene& scene = test.GetScene();
		scene.AddSystem<DropRecorder>(dropped);
		std::vector<eng::Ref<eng::SceneObject>> trees;
		for (int i = 0; i < cTrees; ++i)
		{
			const std::string name = "T" + std::to_string(i);
			auto& root = scene.CreateObject(name);
			if (i == cGrower)
				root.AddComponent<GrowsWhenDying>(log, name).m_growLog = &log;
			else
				root.AddComponent<PhaseRecorder>(log, name);
			auto& arm = scene.CreateObject(name + "a", &root);
			arm.AddComponent<PhaseRecorder>(log, name + "a");
			arm.AddComponent<PhaseRecorder>(log, name + "a");
			scene.CreateObject(name + "a1", &arm).AddComponent<PhaseRecorder>(log, name + "a1");
			scene.CreateObject(name + "b", &root).AddComponent<PhaseRecorder>(log, name + "b");
			trees.emplace_back(root);
		}
		std::vector<int> requestOrder(cTrees);
		for (int i = 0; i < cTrees; ++i)
			requestOrder[i] = byLoad ? i : cTrees - 1 - i;
		if (byLoad)
			scene.ClearForLoad("Next", 1);
		else
			scene.CreateObject("Killer").AddComponent<OnEveryUpdate>(log, "killer",
			                                                         [&](OnEveryUpdate& self)
			                                                         {
				                                                         for (int i : requestOrder)
					                                                         if (trees[i])
						                                                         self.GetScene().Destroy(*trees[i]);
			                                                         });
		test.Step();

		Log expected;
		for (int i : requestOrder)
		{
			const std::string name = "T" + std::to_string(i);
			expected.push_back(name + ":Destroy");
			if (i == cGrower)
				expected.push_back(name + "+:Destroy");
			for (const std::string& part : {name + "a", name + "a", name + "a1", name + "b"})
				expected.push_back(part + ":Destroy");
		}
		expected.push_back("Late:Destroy");
		Log destroyed;
		for (const std::string& entry : log)
			if (entry.ends_with(":Destroy"))
				destroyed.push_back(entry);
		EXPECT_EQ(destroyed, expected);

		Log expectedDrops;
		for (const std::string& entry : expected)
			expectedDrops.push_back(
			    entry.substr(0, entry.find('+') != std::string::npos ? entry.find('+') : entry.find(':')));
		EXPECT_EQ(dropped, expectedDrops);
		for (const auto& tree : trees)
			EXPECT_EQ(tree, nullptr);
		EXPECT_EQ(scene.GetRootObjects().size(), byLoad ? 0u : 1u);
	}
}

TEST(Destruction, OneComponentGoesAndItsObjectStays)
{
	Log log;
	support::TestEngine test;
	eng::Scene& scene = test.GetScene();
	auto& object = scene.CreateObject("A");
	auto& doomed = object.AddComponent<PhaseRecorder>(log, "doomed");
	object.AddComponent<PhaseRecorder>(log, "kept");
	eng::Ref<PhaseRecorder> doomedRef = doomed;
	eng::Ref<eng::SceneObject> objectRef = object;

	// Between frames destruction is immediate.
	scene.Destroy(doomed);
	EXPECT_EQ(doomedRef, nullptr);
	EXPECT_NE(objectRef, nullptr);
	ASSERT_EQ(object.GetAllComponents().size(), 1u);
	EXPECT_EQ(Filter(log, "doomed:"), (Log{"doomed:Create", "doomed:Destroy"}));
	test.Step();
	EXPECT_EQ(Filter(log, "kept:Update").size(), 1u);
}

// A component that removes its own object from OnCreate (a duplicate of a
// one-per-scene component) while it is being added between frames.
TEST(Destruction, DestroyingItsOwnObjectFromOnCreateWaitsForTheHandler)
{
	struct Duplicate : eng::Component
	{
		void OnCreate() override
		{
			GetScene().Destroy(GetSceneObject());
			EXPECT_EQ(GetSceneObject().name, "Dup"); // still here inside the handler
		}
	};
	support::TestEngine test;
	eng::Scene& scene = test.GetScene();
	auto& object = scene.CreateObject("Dup");
	eng::Ref<eng::SceneObject> ref = object;
	object.AddComponent<Duplicate>();
	EXPECT_EQ(ref, nullptr);
	EXPECT_TRUE(scene.GetRootObjects().empty());
}

TEST(Destruction, SceneLoadKeepsOnlyKeptAliveTrees)
{
	Log log;
	support::TestEngine test;
	eng::Scene& scene = test.GetScene();
	auto& kept = scene.CreateObject("Settings");
	auto& keptChild = scene.CreateObject("Inner", &kept);
	keptChild.AddComponent<PhaseRecorder>(log, "kept");
	scene.CreateObject("Arena").AddComponent<PhaseRecorder>(log, "arena");
	scene.KeepAlive(keptChild); // keeps the whole tree
	EXPECT_TRUE(scene.IsKeptAlive(kept));

	scene.ClearForLoad("Menu", 1);
	EXPECT_EQ(scene.GetName(), "Menu");
	EXPECT_EQ(scene.GetBuildIndex(), 1);
	ASSERT_EQ(scene.GetRootObjects().size(), 1u);
	EXPECT_EQ(scene.GetRootObjects()[0], &kept);
	EXPECT_EQ(scene.FindByPath("Settings/Inner"), &keptChild);
	EXPECT_EQ(Filter(log, "arena:Destroy").size(), 1u);
	EXPECT_TRUE(Filter(log, "kept:Destroy").empty());
}

TEST(Destruction, SceneTeardownDestroysEverything)
{
	Log log;
	{
		support::TestEngine test;
		test.GetScene().AddSystem<SystemRecorder>(log);
		auto& kept = test.GetScene().CreateObject("Kept");
		kept.AddComponent<PhaseRecorder>(log, "kept");
		test.GetScene().KeepAlive(kept);
		test.Step();
	}
	EXPECT_EQ(Filter(log, "kept:Destroy").size(), 1u);
	EXPECT_EQ(Filter(log, "sys:Dropped").size(), 1u);
}

// The loader adds components and fills their fields before OnCreate runs.
TEST(Destruction, BatchDefersOnCreateUntilItEnds)
{
	struct Filled : eng::Component
	{
		int value = 0;
		int seenAtCreate = -1;
		void OnCreate() override { seenAtCreate = value; }
	};
	support::TestEngine test;
	eng::Scene& scene = test.GetScene();
	scene.BeginBatch();
	auto& filled = scene.CreateObject("A").AddComponent<Filled>();
	scene.BeginBatch(); // nested batches end with the outer one
	scene.EndBatch();
	filled.value = 7;
	EXPECT_EQ(filled.seenAtCreate, -1);
	test.Step(); // no OnStart while its OnCreate is pending either
	scene.EndBatch();
	EXPECT_EQ(filled.seenAtCreate, 7);
}

} // namespace
