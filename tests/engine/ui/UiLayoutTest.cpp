// The layout walks only the trees that hold UI, so it must notice UI that
// comes into a tree that held none, moves between trees or goes, at the next
// frame, as a player would see it.

#include "eng/Presentation.h"
#include "eng/UiElement.h"
#include "eng/UiPanel.h"
#include "eng/UiSystem.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace eng;

namespace
{

std::vector<std::string> LaidOut(support::TestEngine& t)
{
	t.Step();
	std::vector<std::string> names;
	for (const Ref<UiElement>& element : t.GetScene().GetSystem<UiSystem>()->GetLaidOut())
		if (element != nullptr)
			names.push_back(element->GetSceneObject().name);
	std::sort(names.begin(), names.end());
	return names;
}

using Names = std::vector<std::string>;

TEST(UiLayout, FollowsUiIntoOutOfAndBetweenTrees)
{
	support::TestEngine t;
	InstallPresentationSystems(t.GetEngine());
	Scene& scene = t.GetScene();
	// A fighter-like tree with no UI, and a canvas with a panel.
	SceneObject& fighter = scene.CreateObject("Fighter");
	SceneObject& head = scene.CreateObject("Head", &scene.CreateObject("Body", &fighter));
	SceneObject& hud = scene.CreateObject("Hud");
	hud.AddComponent<UiCanvas>();
	SceneObject& health = scene.CreateObject("Health", &hud);
	health.AddComponent<Panel>();
	EXPECT_EQ(LaidOut(t), Names{"Health"});

	// A name tag put on the head, deep in a tree that held no UI.
	SceneObject& tag = scene.CreateObject("Tag", &head);
	EXPECT_EQ(LaidOut(t), Names{"Health"}) << "an empty object is no UI";
	Panel& tagPanel = tag.AddComponent<Panel>();
	EXPECT_EQ(LaidOut(t), (Names{"Health", "Tag"}));

	// The health panel moved onto a crate, a tree that held none.
	SceneObject& lid = scene.CreateObject("Lid", &scene.CreateObject("Crate"));
	EXPECT_EQ(LaidOut(t), (Names{"Health", "Tag"}));
	health.SetParent(&lid);
	EXPECT_EQ(LaidOut(t), (Names{"Health", "Tag"}));

	// Switched off and on again: its tree is still known.
	tag.SetActive(false);
	EXPECT_EQ(LaidOut(t), Names{"Health"});
	tag.SetActive(true);
	EXPECT_EQ(LaidOut(t), (Names{"Health", "Tag"}));

	// UI going: a component, then a whole tree.
	scene.Destroy(tagPanel);
	EXPECT_EQ(LaidOut(t), Names{"Health"});
	scene.Destroy(fighter);
	EXPECT_EQ(LaidOut(t), Names{"Health"});
	scene.Destroy(hud);
	scene.Destroy(lid);
	EXPECT_EQ(LaidOut(t), Names{});

	// A new top-level object with UI.
	scene.CreateObject("Banner").AddComponent<Panel>();
	EXPECT_EQ(LaidOut(t), Names{"Banner"});
}

} // namespace
