#include "eng/PreferencesStore.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

/// A fresh folder per test, removed afterwards.
class PreferencesStoreTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		std::string pattern = ::testing::TempDir() + "rk_prefs_XXXXXX";
		ASSERT_NE(mkdtemp(pattern.data()), nullptr);
		m_folder = pattern;
		m_path = m_folder + "/nested/prefs.json";
	}
	void TearDown() override { std::system(("rm -rf '" + m_folder + "'").c_str()); }

	static std::string ReadFile(const std::string& path)
	{
		std::ifstream in(path);
		std::stringstream text;
		text << in.rdbuf();
		return text.str();
	}
	static void WriteFile(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

	std::string m_folder;
	std::string m_path;
};

TEST_F(PreferencesStoreTest, ReadsGiveTheDefaultUnlessTheKeyHoldsThatKind)
{
	eng::PreferencesStore store(m_path);
	EXPECT_EQ(store.GetInt("OWNEDMONEYKEY", 7), 7);
	EXPECT_EQ(store.GetFloat("VOLUME", 0.5f), 0.5f);

	store.SetInt("OWNEDMONEYKEY", 120);
	store.SetFloat("VOLUME", 0.25f);
	EXPECT_EQ(store.GetInt("OWNEDMONEYKEY", 7), 120);
	EXPECT_EQ(store.GetFloat("VOLUME", 0.5f), 0.25f);
	// A key holds one kind at a time.
	EXPECT_EQ(store.GetFloat("OWNEDMONEYKEY", -1.0f), -1.0f);
	store.SetFloat("OWNEDMONEYKEY", 3.0f);
	EXPECT_EQ(store.GetInt("OWNEDMONEYKEY", 7), 7);
	EXPECT_EQ(store.GetFloat("OWNEDMONEYKEY"), 3.0f);

	store.DeleteKey("VOLUME");
	EXPECT_FALSE(store.HasKey("VOLUME"));
	EXPECT_TRUE(store.GetWarning().empty());
}

TEST_F(PreferencesStoreTest, ValuesPersistAcrossProcesses)
{
	const pid_t child = fork();
	ASSERT_GE(child, 0);
	if (child == 0)
	{
		eng::PreferencesStore store(m_path);
		store.SetInt("CHOOSENWEP", -3);
		store.SetInt("BIG", 2147483647);
		store.SetFloat("SENSITIVITY", 0.1f);
		store.SetFloat("WHOLE", 2.0f);
		_exit(0);
	}
	int status = 0;
	ASSERT_EQ(waitpid(child, &status, 0), child);
	ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

	eng::PreferencesStore store(m_path);
	EXPECT_EQ(store.GetInt("CHOOSENWEP"), -3);
	EXPECT_EQ(store.GetInt("BIG"), 2147483647);
	EXPECT_EQ(store.GetFloat("SENSITIVITY"), 0.1f);
	// A whole float stays a float.
	EXPECT_EQ(store.GetFloat("WHOLE", -1.0f), 2.0f);
	EXPECT_EQ(store.GetInt("WHOLE", -1), -1);
	EXPECT_TRUE(store.GetWarning().empty());
}

TEST_F(PreferencesStoreTest, AWriterKilledMidWriteLeavesTheOldOrTheNewValue)
{
	int lastSeen = 0;
	for (int round = 0; round < 40; ++round)
	{
		int acks[2];
		ASSERT_EQ(pipe(acks), 0);
		const pid_t child = fork();
		ASSERT_GE(child, 0);
		if (child == 0)
		{
			close(acks[0]);
			eng::PreferencesStore store(m_path);
			// Padding makes each write long enough for the kill to land inside one.
			for (int i = 0; i < 200 && !store.HasKey("pad199"); ++i)
				store.SetFloat("pad" + std::to_string(i), static_cast<float>(i));
			for (int value = store.GetInt("counter") + 1;; ++value)
			{
				store.SetInt("counter", value);
				const char ack = 1;
				if (write(acks[1], &ack, 1) != 1)
					_exit(1);
			}
		}
		close(acks[1]);
		// Every acknowledged write is durable; let a few through, then kill.
		const int wanted = 1 + round % 5;
		int acknowledged = 0;
		char ack = 0;
		while (acknowledged < wanted && read(acks[0], &ack, 1) == 1)
			++acknowledged;
		kill(child, SIGKILL);
		waitpid(child, nullptr, 0);
		close(acks[0]);
		ASSERT_EQ(acknowledged, wanted);

		eng::PreferencesStore store(m_path);
		ASSERT_TRUE(store.GetWarning().empty()) << store.GetWarning();
		const int counter = store.GetInt("counter", -1);
		ASSERT_GE(counter, lastSeen + wanted) << "round " << round;
		lastSeen = counter;
		ASSERT_EQ(store.GetFloat("pad199", -1.0f), 199.0f);
	}
}

TEST_F(PreferencesStoreTest, ADamagedFileIsSetAsideAndTheStoreStartsEmpty)
{
	const std::string cases[] = {
	    "{\"ints\": {\"GOLD\": 4",            // torn
	    "",                                   // empty
	    "[1, 2]",                             // not an object
	    "{\"ints\": {\"GOLD\": 1.5}}",        // wrong kind
	    "{\"ints\": {\"GOLD\": 4294967296}}", // out of range
	    "{\"strings\": {\"GOLD\": \"a\"}}",   // unknown section
	    "\x89PNG\r\n",                        // binary junk
	};
	mkdir((m_folder + "/nested").c_str(), 0755);
	for (const std::string& damaged : cases)
	{
		WriteFile(m_path, damaged);
		{
			eng::PreferencesStore store(m_path);
			EXPECT_NE(store.GetWarning().find(m_path), std::string::npos) << damaged;
			EXPECT_FALSE(store.HasKey("GOLD")) << damaged;
			EXPECT_EQ(ReadFile(m_path + ".damaged"), damaged);
			store.SetInt("GOLD", 9);
		}
		eng::PreferencesStore reopened(m_path);
		EXPECT_TRUE(reopened.GetWarning().empty()) << damaged;
		EXPECT_EQ(reopened.GetInt("GOLD"), 9) << damaged;
	}
}

TEST_F(PreferencesStoreTest, AnUnreadableFileIsSetAsideToo)
{
	// A folder where the file should be cannot be read as one.
	mkdir((m_folder + "/nested").c_str(), 0755);
	mkdir(m_path.c_str(), 0755);
	eng::PreferencesStore store(m_path);
	EXPECT_FALSE(store.GetWarning().empty());
	store.SetInt("GOLD", 1);
	EXPECT_TRUE(store.GetWarning().empty()) << store.GetWarning();
	EXPECT_EQ(eng::PreferencesStore(m_path).GetInt("GOLD"), 1);
}

TEST(PreferencesStorePath, EnvironmentChoosesTheFile)
{
	struct Case
	{
		const char* prefs;
		const char* dataHome;
		const char* home;
		const char* expected;
	};
	const Case cases[] = {
	    {"/tmp/p.json", "/xdg", "/home/u", "/tmp/p.json"},
	    {nullptr, "/xdg", "/home/u", "/xdg/rukkus/prefs.json"},
	    {"", "relative", "/home/u", "/home/u/.local/share/rukkus/prefs.json"},
	    {nullptr, nullptr, nullptr, ""},
	};
	const auto saved = [](const char* name)
	{
		const char* value = std::getenv(name);
		return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
	};
	const auto set = [](const char* name, const char* value)
	{
		if (value != nullptr)
			setenv(name, value, 1);
		else
			unsetenv(name);
	};
	const auto prefs = saved("RUKKUS_PREFS"), dataHome = saved("XDG_DATA_HOME"), home = saved("HOME");
	for (const Case& c : cases)
	{
		set("RUKKUS_PREFS", c.prefs);
		set("XDG_DATA_HOME", c.dataHome);
		set("HOME", c.home);
		EXPECT_EQ(eng::PreferencesStore::DefaultPath(), c.expected);
	}
	set("RUKKUS_PREFS", prefs ? prefs->c_str() : nullptr);
	set("XDG_DATA_HOME", dataHome ? dataHome->c_str() : nullptr);
	set("HOME", home ? home->c_str() : nullptr);
}

TEST(PreferencesStoreCurrent, IsTheNewestLiveStore)
{
	eng::PreferencesStore outer;
	{
		eng::PreferencesStore inner;
		EXPECT_EQ(&eng::PreferencesStore::Current(), &inner);
	}
	EXPECT_EQ(&eng::PreferencesStore::Current(), &outer);
}

} // namespace
