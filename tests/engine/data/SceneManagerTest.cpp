/*
 * Drives scene loading through a SceneManager built on a real engine fixture, then looks at which
 * objects and markers remain. Direct loads take effect at once, while loads asked for in a handler
 * or in the background need frames stepped by the fixture. Failed loads must leave the current
 * scene as it was. The scene list's own parsing is checked separately, without an engine.
 */
#include "eng/SceneManager.h"

#include "DataTestComponents.h"

#include "eng/Scene.h"
#include "support/SceneFixture.h"
#include "support/TempPath.h"

#include <gtest/gtest.h>

#include <thread>

namespace
{

eng::SceneList TestScenes()
{
	eng::SceneList list;
	std::string error;
	// EXPECT rather than ASSERT, because ASSERT returns void and cannot be used in a function that
	// returns a value.
	EXPECT_TRUE(list.Load(std::string(RK_TEST_DATA_DIR) + "/scenes.json", error)) << error;
	return list;
}

/// Asks for a scene load from inside its per-frame handler.
struct SceneSwitcher : eng::Component
{
	std::string next;
	void OnUpdate() override
	{
		if (next.empty())
			return;
		eng::SceneManager::Current().LoadScene(next);
		// Clearing the name keeps the request to one: the component's object may outlive the load,
		// and would otherwise ask again every frame.
		next.clear();
	}
};

class SceneManagerTest : public ::testing::Test
{
protected:
	int MarkerId(std::string_view path)
	{
		auto* marker = m_fixture.Get<datatest::Marker>(path);
		// -1 covers a missing marker, so a comparison with 1 or 2 fails cleanly instead of
		// dereferencing null.
		return marker != nullptr ? marker->id : -1;
	}
	/// Runs frames until the background read is done (it runs on its own thread).
	void StepUntilRead(const eng::SceneLoadOperation& operation)
	{
		// The frame cap turns a stuck read into a failed check instead of a hang. IsDone ends the
		// loop for a read that fails.
		for (int i = 0; i < 100000 && operation.GetProgress() < 0.9f && !operation.IsDone(); ++i)
		{
			m_fixture.Step();
			std::this_thread::yield();
		}
	}

	support::SceneFixture m_fixture{datatest::DataTestRegistry(), RK_TEST_DATA_DIR};
	// Must stay declared after m_fixture: members are built in declaration order, and this one
	// takes the fixture's engine and loader.
	eng::SceneManager m_manager{m_fixture.GetEngine(), m_fixture.GetLoader(), TestScenes()};
};

TEST_F(SceneManagerTest, LoadsByNameAndIndexKeepingOnlyObjectsKeptAlive)
{
	ASSERT_EQ(&eng::SceneManager::Current(), &m_manager);
	ASSERT_TRUE(m_manager.LoadScene("First")) << m_manager.GetLastError();
	EXPECT_EQ(MarkerId("Lobby"), 1);
	eng::Ref<eng::SceneObject> lobby = m_fixture.Find("Lobby");
	eng::SceneObject& music = m_fixture.GetScene().CreateObject("Music");
	m_fixture.GetScene().KeepAlive(music);

	ASSERT_TRUE(m_manager.LoadScene(1)) << m_manager.GetLastError();
	EXPECT_EQ(m_manager.GetActiveSceneName(), "Second");
	EXPECT_EQ(m_manager.GetActiveSceneIndex(), 1);
	// The Ref reads as null once its object is destroyed, which shows the old Lobby is gone and
	// not merely renamed.
	EXPECT_TRUE(lobby == nullptr);
	EXPECT_EQ(MarkerId("Arena"), 2);
	EXPECT_NE(m_fixture.Find("Fx/Spark"), nullptr);
	// Comparing addresses proves the same object survived, not a new one with its name.
	EXPECT_EQ(m_fixture.Find("Music"), &music);
}

TEST_F(SceneManagerTest, BadDataOrAnUnknownSceneLeavesTheCurrentScene)
{
	ASSERT_TRUE(m_manager.LoadScene("First"));
	EXPECT_FALSE(m_manager.LoadScene("Bad"));
	EXPECT_NE(m_manager.GetLastError().find(
	              "scenes/BadField.json: object 'Arena/Post', component 'Marker', field 'id': expected a whole number"),
	          std::string::npos)
	    << m_manager.GetLastError();
	EXPECT_FALSE(m_manager.LoadScene("Nowhere"));
	EXPECT_EQ(m_manager.GetLastError(), "no scene 'Nowhere' in the scene list");
	EXPECT_FALSE(m_manager.LoadScene(7));
	// All three failures, bad data, unknown name and index out of range, must come before anything
	// of "First" is unloaded.
	EXPECT_EQ(m_manager.GetActiveSceneName(), "First");
	EXPECT_EQ(MarkerId("Lobby"), 1);
}

TEST_F(SceneManagerTest, ALoadAskedForInAHandlerHappensAtTheEndOfThatFrame)
{
	ASSERT_TRUE(m_manager.LoadScene("First"));
	eng::SceneObject& keeper = m_fixture.GetScene().CreateObject("Keeper");
	// The switcher's object has to survive the load that it asks for itself.
	m_fixture.GetScene().KeepAlive(keeper);
	auto& switcher = keeper.AddComponent<SceneSwitcher>();
	switcher.next = "Second";
	eng::Ref<eng::SceneObject> lobby = m_fixture.Find("Lobby");
	m_fixture.Step();
	EXPECT_TRUE(lobby == nullptr);
	EXPECT_EQ(MarkerId("Arena"), 2);
	EXPECT_EQ(m_manager.GetActiveSceneName(), "Second");
}

TEST_F(SceneManagerTest, ABackgroundLoadWaitsForActivationThenReplacesTheScene)
{
	ASSERT_TRUE(m_manager.LoadScene("First"));
	const auto operation = m_manager.LoadSceneAsync("Second");
	ASSERT_TRUE(operation);
	// Set before any frame runs; otherwise the scene could activate as soon as its read finished.
	operation->allowSceneActivation = false;
	EXPECT_EQ(operation->GetProgress(), 0.0f);
	StepUntilRead(*operation);
	EXPECT_EQ(operation->GetProgress(), 0.9f);
	// Progress holds at 0.9 while activation is barred, however many frames pass.
	m_fixture.Step(10);
	EXPECT_FALSE(operation->IsDone());
	EXPECT_EQ(MarkerId("Lobby"), 1);

	operation->allowSceneActivation = true;
	m_fixture.Step();
	EXPECT_TRUE(operation->IsDone());
	EXPECT_EQ(operation->GetProgress(), 1.0f);
	EXPECT_TRUE(operation->GetError().empty());
	EXPECT_EQ(m_fixture.Find("Lobby"), nullptr);
	EXPECT_EQ(MarkerId("Arena"), 2);
	EXPECT_EQ(m_manager.GetActiveSceneIndex(), 1);
}

// Headless runs must not race the disk: the frame that starts a load ends
// with the load checked and waiting, whatever the machine's speed.
TEST_F(SceneManagerTest, AReadCanBeMadeToFinishWithinTheFrameThatStartedIt)
{
	ASSERT_TRUE(m_manager.LoadScene("First"));
	m_manager.SetReadsFinishWithinTheFrame(true);
	const auto operation = m_manager.LoadSceneAsync("Second");
	ASSERT_TRUE(operation);
	operation->allowSceneActivation = false;
	m_fixture.Step();
	EXPECT_EQ(operation->GetProgress(), 0.9f);
	EXPECT_EQ(MarkerId("Lobby"), 1);
}

TEST_F(SceneManagerTest, ABackgroundLoadOfBadDataEndsWithItsMessage)
{
	ASSERT_TRUE(m_manager.LoadScene("First"));
	const auto operation = m_manager.LoadSceneAsync(2);
	ASSERT_TRUE(operation);
	StepUntilRead(*operation);
	EXPECT_TRUE(operation->IsDone());
	EXPECT_NE(operation->GetError().find("field 'id'"), std::string::npos) << operation->GetError();
	EXPECT_EQ(MarkerId("Lobby"), 1);
	// An unknown name gives no operation at all, whereas bad data gives one that ends with an
	// error.
	EXPECT_FALSE(m_manager.LoadSceneAsync("Nowhere"));
}

TEST(SceneList, RejectsBadEntriesNamingThem)
{

	struct Case
	{
		const char* text;
		const char* expected;
	};
	// Entries count from zero: in the first case the second "A" is scene 1, clashing with scene 0.
	const Case cases[] = {
	    {R"({"scenes": [{"name": "A", "file": "a.json"}, {"name": "A", "file": "b.json"}]})",
	     "scene 1: the name 'A' is taken by scene 0"},
	    {R"({"scenes": [{"name": "A"}]})", "scene 0: expected {\"name\""},
	    {R"({"levels": []})", "expected {\"scenes\""},
	};
	for (const Case& c : cases)
	{
		const std::string path = support::TempPath("scenes.json");
		FILE* file = std::fopen(path.c_str(), "w");
		std::fputs(c.text, file);
		std::fclose(file);
		eng::SceneList list;
		std::string error;
		EXPECT_FALSE(list.Load(path, error));
		EXPECT_NE(error.find(path + ": "), std::string::npos) << error;
		EXPECT_NE(error.find(c.expected), std::string::npos) << error;
	}
}

} // namespace
