// Data nested past the documented limits stops the load with one line instead
// of overflowing the stack; data at the limits loads.

#include "DataTestComponents.h"

#include "support/SceneFixture.h"
#include "support/TempPath.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/stat.h>

namespace
{

/// Lists nested depth deep around a number.
std::string NestedList(int depth)
{
	return std::string(static_cast<size_t>(depth), '[') + "1" + std::string(static_cast<size_t>(depth), ']');
}

/// An object chain levels deep whose deepest object holds innermost.
std::string ObjectChain(int levels, const std::string& innermost)
{
	std::string text = innermost;
	for (int level = levels; level >= 1; --level)
		text = R"({"name": "L)" + std::to_string(level) + "\"" +
		       (text.empty() ? "" : R"(, "children": [)" + text + "]") + "}";
	return text;
}

TEST(JsonDepth, ValuesNestAtMostTheLimitDeep)
{
	struct Case
	{
		int depth;
		bool accepted;
	};
	for (const Case c : {Case{eng::cMaxJsonDepth, true}, Case{eng::cMaxJsonDepth + 1, false}, Case{100000, false}})
	{
		SCOPED_TRACE(c.depth);
		nlohmann::json document;
		std::string error;
		EXPECT_EQ(eng::ParseJsonText(NestedList(c.depth), "deep.json", document, error), c.accepted);
		EXPECT_EQ(error, c.accepted ? "" : "deep.json: lists and objects nest more than 64 deep");
	}
}

/// A fresh data folder per test, removed afterwards.
class NestingLimits : public ::testing::Test
{
protected:
	void SetUp() override { ASSERT_EQ(mkdir(m_dataDir.c_str(), 0755), 0); }
	void TearDown() override { std::system(("rm -rf '" + m_dataDir + "'").c_str()); }

	/// Template files t0.json ... in a new folder of the data folder, each an
	/// object chain whose deepest object copies the next file.
	void WriteTemplates(const std::string& folder, int files, int levelsEach)
	{
		const std::string path = m_dataDir + "/" + folder;
		mkdir(path.c_str(), 0755);
		for (int file = 0; file < files; ++file)
		{
			const std::string next =
			    file + 1 < files ? R"({"template": ")" + folder + "/t" + std::to_string(file + 1) + R"(.json"})" : "";
			std::ofstream(path + "/t" + std::to_string(file) + ".json") << ObjectChain(levelsEach, next);
		}
	}

	std::string m_dataDir = support::TempPath("nesting");
};

TEST_F(NestingLimits, DeepDataStopsTheLoadWithOneLine)
{
	const std::string copyOfTemplates = R"({"objects": [{"template": "chain/t0.json"}]})";
	struct Case
	{
		const char* name;
		std::string scene;
		int templateFiles; ///< in chain/, each copying the next
		int levelsEach;
		const char* expected; ///< nullptr: the scene loads
	};
	const Case cases[] = {
	    {"a field value 100,000 lists deep",
	     R"({"objects": [{"name": "A", "components": [{"type": "Probe", "weights": )" + NestedList(100000) + "}]}]}", 0,
	     0, "scene.json: lists and objects nest more than 64 deep"},
	    {"children 10,000 deep", R"({"objects": [)" + ObjectChain(10000, "") + "]}", 0, 0,
	     "scene.json: lists and objects nest more than 64 deep"},
	    {"17 template files inside one another", copyOfTemplates, 17, 1,
	     "t16.json: templates copy templates more than 16 files deep"},
	    {"65 objects deep through templates", copyOfTemplates, 13, 5, "objects nest more than 64 deep"},
	    {"at the limits: 16 files, 64 objects deep", copyOfTemplates, 16, 4, nullptr},
	};
	for (const Case& c : cases)
	{
		SCOPED_TRACE(c.name);
		// A loader of its own: the one before keeps the templates it read.
		std::system(("rm -rf '" + m_dataDir + "/chain'").c_str());
		WriteTemplates("chain", c.templateFiles, c.levelsEach);
		support::SceneFixture fixture(datatest::DataTestRegistry(), m_dataDir);
		const bool loaded = fixture.LoadSceneText(c.scene, "scene.json");
		const std::string& error = fixture.GetError();
		if (c.expected == nullptr)
		{
			EXPECT_TRUE(loaded) << error;
			std::string deepest;
			for (int level = 0; level < c.templateFiles * c.levelsEach; ++level)
				deepest += (level == 0 ? "L" : "/L") + std::to_string(1 + level % c.levelsEach);
			EXPECT_NE(fixture.Find(deepest), nullptr) << deepest;
			continue;
		}
		EXPECT_FALSE(loaded);
		EXPECT_NE(error.find(c.expected), std::string::npos) << error;
		EXPECT_EQ(error.find('\n'), std::string::npos);
	}
}

} // namespace
