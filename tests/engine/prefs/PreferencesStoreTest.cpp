/*
 * Checks the preferences store against real files: what reads back, what happens to damaged
 * content, and what survives when a writer is killed or several write at once. Most tests prepare
 * a file, open a store on it, change something, then open another store on the same path to see
 * what reached the disk. Each Set call saves by itself, so no separate save appears. GetWarning is
 * empty while all is well and otherwise names the trouble. The fixture supplies a folder per test
 * and lists the set-aside copies and temporary files.
 */
#include "eng/PreferencesStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <tuple>
#include <unistd.h>
#include <vector>

namespace
{

/// A fresh folder per test, removed afterwards.
class PreferencesStoreTest : public ::testing::Test
{
protected:
	// The "nested" folder is named but not created, so a store's first save has to make it. Tests
	// that write the file themselves must create the folder first.
	void SetUp() override
	{
		std::string pattern = ::testing::TempDir() + "rk_prefs_XXXXXX";
		ASSERT_NE(mkdtemp(pattern.data()), nullptr);
		m_folder = pattern;
		m_path = m_folder + "/nested/prefs.json";
	}
	// GoogleTest calls this even when an ASSERT ended the test early, so the folder does not stay
	// behind.
	void TearDown() override { std::system(("rm -rf '" + m_folder + "'").c_str()); }

	// A file that is missing or cannot be opened gives an empty string, the same as an empty file.
	static std::string ReadFile(const std::string& path)
	{
		std::ifstream in(path);
		std::stringstream text;
		text << in.rdbuf();
		return text.str();
	}
	// The temporary stream closes at the end of the statement, so the text is in the file before
	// the next line runs. It does not create missing folders.
	static void WriteFile(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

	/// Paths of the set-aside copies of the preferences file, oldest first.
	std::vector<std::string> DamagedNames() const { return Beside(".damaged-"); }
	/// Their contents, oldest first.
	std::vector<std::string> DamagedCopies() const
	{
		std::vector<std::string> texts;
		for (const std::string& name : DamagedNames())
			texts.push_back(ReadFile(name));
		return texts;
	}
	/// Temporary files left behind.
	std::vector<std::string> Leftovers() const { return Beside(".tmp"); }

	/// Files beside the preferences file named like it plus infix and more;
	/// set-aside copies ("STAMP", then "STAMP-2" ...) oldest first.
	std::vector<std::string> Beside(const std::string& infix) const
	{
		// Holds stamp, number and path in sorting order. The number is kept as an int so that
		// "-10" comes after "-2", which sorting the paths as text would reverse.
		std::vector<std::tuple<std::string, int, std::string>> found;
		const std::string folder = m_folder + "/nested";
		// Before the first save there is no folder, and iterating a missing one would throw.
		if (!std::filesystem::exists(folder))
			return {};
		for (const auto& entry : std::filesystem::directory_iterator(folder))
		{
			const std::string path = entry.path().string();
			// rfind with position 0 matches only at the start, so this is a prefix test. Folders
			// are skipped even when their name fits.
			if (path.rfind(m_path + infix, 0) != 0 || !entry.is_regular_file())
				continue;
			const std::string rest = path.substr(m_path.size() + infix.size());
			// The stamp has 15 characters: eight digits, a hyphen, six digits. In "STAMP-2" the
			// number therefore starts at index 16. A bare stamp counts as 1 and sorts before its
			// numbered siblings.
			const int count = rest.size() > 16 ? std::atoi(rest.c_str() + 16) : 1;
			found.emplace_back(rest.substr(0, 15), count, path);
		}
		std::sort(found.begin(), found.end());
		std::vector<std::string> paths;
		for (const auto& entry : found)
			paths.push_back(std::get<2>(entry));
		return paths;
	}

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
	// Writing the key as a float drops its whole number, so the GetInt below falls back to its
	// default.
	store.SetFloat("OWNEDMONEYKEY", 3.0f);
	EXPECT_EQ(store.GetInt("OWNEDMONEYKEY", 7), 7);
	EXPECT_EQ(store.GetFloat("OWNEDMONEYKEY"), 3.0f);

	store.DeleteKey("VOLUME");
	EXPECT_FALSE(store.HasKey("VOLUME"));
	// Missing keys and reads of the wrong kind are normal use and raise no warning.
	EXPECT_TRUE(store.GetWarning().empty());
}

TEST_F(PreferencesStoreTest, ValuesPersistAcrossProcesses)
{
	// The child does the writing, so what the parent reads can only come from the file, not from
	// memory shared with the writer.
	const pid_t child = fork();
	ASSERT_GE(child, 0);
	if (child == 0)
	{
		eng::PreferencesStore store(m_path);
		store.SetInt("CHOOSENWEP", -3);
		store.SetInt("BIG", 2147483647);
		// 0.1f has no exact decimal form as short as this. The exact comparison below holds only
		// if the saved text reads back to the same float.
		store.SetFloat("SENSITIVITY", 0.1f);
		store.SetFloat("WHOLE", 2.0f);
		// _exit skips destructors and GoogleTest's own shutdown, so the values must already be on
		// disk when each Set returns.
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
	// The counter as found after the previous round. It carries over because the rounds all share
	// one file.
	int lastSeen = 0;
	for (int round = 0; round < 40; ++round)
	{
		// The child sends one byte through this pipe after each finished save, and the parent
		// counts them.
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
			// Resumes one above the value on file, so the counter keeps growing from round to
			// round.
			for (int value = store.GetInt("counter") + 1;; ++value)
			{
				// The acknowledgement follows only after SetInt has returned. A value the parent
				// has counted must therefore survive the kill.
				store.SetInt("counter", value);
				const char ack = 1;
				if (write(acks[1], &ack, 1) != 1)
					_exit(1);
			}
		}
		// With the parent's write end closed, read returns 0 if the child dies early, instead of
		// blocking forever.
		close(acks[1]);
		// Every acknowledged write is durable; let a few through, then kill.
		const int wanted = 1 + round % 5;
		int acknowledged = 0;
		char ack = 0;
		while (acknowledged < wanted && read(acks[0], &ack, 1) == 1)
			++acknowledged;
		// SIGKILL cannot be caught, so the child gets no chance to finish a write. Waiting for it
		// afterwards makes sure no writer is left when the file is opened below.
		kill(child, SIGKILL);
		waitpid(child, nullptr, 0);
		close(acks[0]);
		ASSERT_EQ(acknowledged, wanted);

		eng::PreferencesStore store(m_path);
		ASSERT_TRUE(store.GetWarning().empty()) << store.GetWarning();
		const int counter = store.GetInt("counter", -1);
		// At least, not exactly: the child may save more before the kill lands. With lastSeen 10
		// and wanted 3, anything from 13 up is right.
		ASSERT_GE(counter, lastSeen + wanted) << "round " << round;
		lastSeen = counter;
		ASSERT_EQ(store.GetFloat("pad199", -1.0f), 199.0f);
	}
}

TEST_F(PreferencesStoreTest, ADamagedFileIsSetAsideAndTheStoreStartsEmpty)
{
	// The order matters: the last check compares this list with the set-aside copies, oldest
	// first.
	const std::string cases[] = {
	    "{\"ints\": {\"GOLD\": 4",          // torn
	    "",                                 // empty
	    "[1, 2]",                           // not an object
	    "{\"strings\": {\"GOLD\": \"a\"}}", // unknown section
	    "{\"ints\": [1]}",                  // a section that is no object
	    "\x89PNG\r\n",                      // binary junk
	};
	mkdir((m_folder + "/nested").c_str(), 0755);
	for (const std::string& damaged : cases)
	{
		// Replaces the healthy file that the previous case left behind with the next damaged one.
		WriteFile(m_path, damaged);
		{
			eng::PreferencesStore store(m_path);
			// The warning must name both the original path and, checked further down, the name the
			// damaged file was moved to.
			EXPECT_NE(store.GetWarning().find(m_path), std::string::npos) << damaged;
			EXPECT_FALSE(store.HasKey("GOLD")) << damaged;
			ASSERT_FALSE(DamagedCopies().empty());
			EXPECT_EQ(DamagedCopies().back(), damaged);
			EXPECT_NE(store.GetWarning().find(DamagedNames().back()), std::string::npos) << store.GetWarning();
			// With the damaged file out of the way, saving works as usual and creates a new file
			// at the old path.
			store.SetInt("GOLD", 9);
		}
		eng::PreferencesStore reopened(m_path);
		EXPECT_TRUE(reopened.GetWarning().empty()) << damaged;
		EXPECT_EQ(reopened.GetInt("GOLD"), 9) << damaged;
	}
	// Every damaged file is still there, each under its own name.
	EXPECT_EQ(DamagedCopies(), std::vector<std::string>(std::begin(cases), std::end(cases)));
}

// One bad value costs that entry only: gold written by another tool as 1e39
// in the floats, as NaN, or as a whole number beyond 32 bits.
TEST_F(PreferencesStoreTest, AnEntryWithoutAUsableValueReadsAsItsDefaultAndTheRestSurvives)
{
	// The value is raw text pasted into the section, so it can be something JSON does not allow,
	// such as NaN.
	struct Case
	{
		const char* name;
		const char* section;
		const char* value;
	};
	// 1e39 is above the largest float, about 3.4e38. 4294967296 is 2 to the power 32, so cutting
	// it down to 32 bits would quietly give 0.
	const Case cases[] = {
	    {"a float beyond the float range", "floats", "1e39"},
	    {"NaN", "floats", "NaN"},
	    {"Infinity", "floats", "Infinity"},
	    {"-inf", "floats", "-inf"},
	    {"null, as infinity is written by some", "floats", "null"},
	    {"a fraction among the whole numbers", "ints", "1.5"},
	    {"a whole number beyond 32 bits", "ints", "4294967296"},
	    {"text", "ints", "\"lots\""},
	};
	mkdir((m_folder + "/nested").c_str(), 0755);
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.name);
		// The star stands outside the quotes so that the shell expands it. That also removes the
		// earlier case's set-aside copies, which the count of one below relies on.
		std::system(("rm -f '" + m_path + "'*").c_str());
		// BAD goes into one section only, between entries that must survive. NAME is a whole
		// number among the floats, which is a usable value and must not be warned about.
		const std::string text = std::string("{\"ints\": {\"OWNEDMONEYKEY\": 50112, \"CURRENTLEVELKEY\": 7") +
		                         (std::string(c.section) == "ints" ? ", \"BAD\": " + std::string(c.value) : "") +
		                         "},\n \"floats\": {\"CURRENTVOLUMEMUSIC\": 0.25" +
		                         (std::string(c.section) == "floats" ? ", \"BAD\": " + std::string(c.value) : "") +
		                         ", \"NAME\": 1}}";
		WriteFile(m_path, text);
		{
			eng::PreferencesStore store(m_path);
			EXPECT_EQ(store.GetInt("OWNEDMONEYKEY", 3000), 50112);
			EXPECT_EQ(store.GetInt("CURRENTLEVELKEY", 1), 7);
			EXPECT_EQ(store.GetFloat("CURRENTVOLUMEMUSIC", 1), 0.25f);
			EXPECT_FALSE(store.HasKey("BAD"));
			EXPECT_EQ(store.GetFloat("BAD", 1.0f), 1.0f);
			EXPECT_NE(store.GetWarning().find("'BAD'"), std::string::npos) << store.GetWarning();
			EXPECT_EQ(store.GetWarning().find("NAME"), std::string::npos) << store.GetWarning();
			// The file as it was is kept beside the one saved from now on.
			ASSERT_EQ(DamagedCopies().size(), 1u);
			EXPECT_EQ(DamagedCopies()[0], text);
			// This save writes only the entries that could be used, so the file opens without a
			// warning next time.
			store.SetInt("CURRENTLEVELKEY", 8);
		}
		eng::PreferencesStore reopened(m_path);
		EXPECT_TRUE(reopened.GetWarning().empty()) << reopened.GetWarning();
		EXPECT_EQ(reopened.GetInt("OWNEDMONEYKEY"), 50112);
		EXPECT_EQ(reopened.GetInt("CURRENTLEVELKEY"), 8);
	}
}

TEST_F(PreferencesStoreTest, NonFiniteFloatsAreRefusedAtWrite)
{
	eng::PreferencesStore store(m_path);
	store.SetFloat("VOLUME", 0.5f);
	for (const float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
	                        -std::numeric_limits<float>::infinity()})
	{
		// A refused write leaves the old value in place and names the key in the warning.
		store.SetFloat("VOLUME", bad);
		EXPECT_NE(store.GetWarning().find("VOLUME"), std::string::npos);
	}
	// Read through a new store, so it is the file that still holds 0.5 and not just the first
	// store's memory.
	EXPECT_EQ(eng::PreferencesStore(m_path).GetFloat("VOLUME"), 0.5f);
}

// The damaged file cannot be set aside (every name it could take is taken):
// the game plays on its defaults in memory and never overwrites it.
TEST_F(PreferencesStoreTest, AFileThatCannotBeSetAsideIsNeverOverwritten)
{
	mkdir((m_folder + "/nested").c_str(), 0755);
	const std::string damaged = "{\"ints\": {\"OWNEDMONEYKEY\": 50112";
	WriteFile(m_path, damaged);
	// Names of this second and the next two, in case the clock ticks.
	for (std::time_t second = std::time(nullptr); second < std::time(nullptr) + 3; ++second)
	{
		// Builds the stamp in UTC in the same form as the store's own copies, since the names must
		// match exactly to block them.
		char stamp[32];
		std::tm utc{};
		gmtime_r(&second, &utc);
		std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
		const std::string base = m_path + ".damaged-" + stamp;
		// Takes the bare name first and then "-2" up to "-100". Folders serve as blockers, and the
		// fixture's listing passes over them.
		for (int attempt = 1; attempt <= 100; ++attempt)
			mkdir((attempt == 1 ? base : base + "-" + std::to_string(attempt)).c_str(), 0755);
	}

	eng::PreferencesStore store(m_path);
	// IsSaving tells that this store keeps its values in memory only, so the SetInt below must
	// leave the file untouched.
	EXPECT_FALSE(store.IsSaving());
	EXPECT_NE(store.GetWarning().find("could not be moved aside"), std::string::npos) << store.GetWarning();
	store.SetInt("OWNEDMONEYKEY", 3040);
	EXPECT_EQ(store.GetInt("OWNEDMONEYKEY"), 3040) << "plays on in memory";
	EXPECT_EQ(ReadFile(m_path), damaged);
}

// Two running games on one file: each write replaces the file whole, and a
// reader at any moment finds one complete write, never an empty file.
TEST_F(PreferencesStoreTest, StoresSharingAFileNeverLeaveItEmptyOrUnreadable)
{
	{
		eng::PreferencesStore first(m_path);
		eng::PreferencesStore second(m_path);
		for (int round = 0; round < 20; ++round)
		{
			// Even rounds use the first store and odd rounds the second, so each save replaces a
			// file the other one wrote.
			eng::PreferencesStore& writer = round % 2 == 0 ? first : second;
			writer.SetInt("ROUND", round);
			EXPECT_TRUE(writer.GetWarning().empty()) << writer.GetWarning();
			EXPECT_EQ(eng::PreferencesStore(m_path).GetInt("ROUND", -1), round) << "the last write wins";
		}
	}

	std::vector<pid_t> writers;
	for (int writer = 0; writer < 3; ++writer)
	{
		const pid_t child = fork();
		ASSERT_GE(child, 0);
		if (child == 0)
		{
			eng::PreferencesStore store(m_path);
			for (int i = 0; i < 300; ++i)
				store.SetInt("W" + std::to_string(writer), i);
			// The warning lives in the child's memory, so the exit code is what carries a failed
			// save back to the parent.
			_exit(store.GetWarning().empty() ? 0 : 1);
		}
		writers.push_back(child);
	}
	// Poll the file until every writer is done; each must have saved every time.
	int polls = 0;
	std::vector<bool> done(writers.size(), false);
	while (std::find(done.begin(), done.end(), false) != done.end())
	{
		// The file exists from the rounds above, so an empty read would mean a writer had removed
		// or truncated it for a moment.
		const std::string text = ReadFile(m_path);
		ASSERT_FALSE(text.empty()) << "poll " << polls;
		ASSERT_NE(text.find("\"floats\""), std::string::npos) << "complete: " << text;
		++polls;
		for (size_t i = 0; i < writers.size(); ++i)
		{
			int status = 0;
			// With WNOHANG, waitpid returns 0 while the child still runs. Finished writers are
			// skipped first, because a child can be waited for only once.
			if (done[i] || waitpid(writers[i], &status, WNOHANG) == 0)
				continue;
			done[i] = true;
			EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "writer " << i << " failed to save";
		}
	}
	eng::PreferencesStore last(m_path);
	EXPECT_TRUE(last.GetWarning().empty()) << last.GetWarning();
	// Whichever wrote last wrote all it had: its own key at its last value.
	int finished = 0;
	for (int writer = 0; writer < 3; ++writer)
		finished += last.GetInt("W" + std::to_string(writer), -1) == 299 ? 1 : 0;
	// One and not three: each store saves all it holds in memory, so a late save can put back an
	// older value of another writer's key. The very last save is some writer's final one, which
	// holds its own key at 299.
	EXPECT_GE(finished, 1);
	// No copies means that no store, on opening, took a file in mid-replacement for a damaged one.
	EXPECT_TRUE(DamagedCopies().empty());
	EXPECT_TRUE(Leftovers().empty()) << Leftovers().front();
}

TEST_F(PreferencesStoreTest, ALinkedFileIsWrittenThroughToItsTarget)
{
	mkdir((m_folder + "/nested").c_str(), 0755);
	mkdir((m_folder + "/real").c_str(), 0755);
	const std::string target = m_folder + "/real/prefs.json";
	// A relative link is resolved from the folder it lies in, so this leads from "nested" up and
	// into "real".
	ASSERT_EQ(symlink("../real/prefs.json", m_path.c_str()), 0); // dangling until the first save
	{
		eng::PreferencesStore store(m_path);
		// The first save has to create the target. Renaming a new file over the link's own path
		// would replace the link instead.
		store.SetInt("OWNEDMONEYKEY", 4100);
	}
	struct stat info
	{
	};
	// lstat describes the link itself, where stat would follow it to the target.
	ASSERT_EQ(lstat(m_path.c_str(), &info), 0);
	EXPECT_TRUE(S_ISLNK(info.st_mode)) << "the link stays a link";
	EXPECT_EQ(eng::PreferencesStore(target).GetInt("OWNEDMONEYKEY"), 4100);
	EXPECT_EQ(eng::PreferencesStore(m_path).GetInt("OWNEDMONEYKEY"), 4100);
}

TEST_F(PreferencesStoreTest, AnUnreadableFileIsSetAsideToo)
{
	// A folder where the file should be cannot be read as one.
	mkdir((m_folder + "/nested").c_str(), 0755);
	mkdir(m_path.c_str(), 0755);
	eng::PreferencesStore store(m_path);
	EXPECT_FALSE(store.GetWarning().empty());
	store.SetInt("GOLD", 1);
	// The folder has been moved out of the way, so this save succeeds, and a successful save
	// clears the warning.
	EXPECT_TRUE(store.GetWarning().empty()) << store.GetWarning();
	EXPECT_EQ(eng::PreferencesStore(m_path).GetInt("GOLD"), 1);
}

TEST(PreferencesStorePath, EnvironmentChoosesTheFile)
{
	// A null pointer means the variable is unset, while "" means it is set but empty.
	struct Case
	{
		const char* prefs;
		const char* dataHome;
		const char* home;
		const char* expected;
	};
	// RUKKUS_PREFS names the whole file and wins. Next comes XDG_DATA_HOME, used only when
	// absolute, then HOME. An empty variable counts as unset, and with none of them the path is
	// empty.
	const Case cases[] = {
	    {"/tmp/p.json", "/xdg", "/home/u", "/tmp/p.json"},
	    {nullptr, "/xdg", "/home/u", "/xdg/rukkus/prefs.json"},
	    {"", "relative", "/home/u", "/home/u/.local/share/rukkus/prefs.json"},
	    {nullptr, nullptr, nullptr, ""},
	};
	// Copies the text, because a later setenv may invalidate the pointer from getenv. The optional
	// keeps unset apart from empty.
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
	// The environment belongs to the whole process, so the old values are put back at the end for
	// the tests that follow.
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
	// Destroying the inner store makes the outer one current again.
	EXPECT_EQ(&eng::PreferencesStore::Current(), &outer);
}

} // namespace
