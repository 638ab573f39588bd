#include "TempPath.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

// Every test process gets a preferences file of its own: no test reads or
// overwrites the profile of whoever runs the suite (their gold and unlocks),
// and tests that ctest runs side by side never share one. The game binaries a
// test starts inherit it; a test that passes --prefs still chooses its own.
int main(int argc, char** argv)
{
	::testing::InitGoogleTest(&argc, argv);
	const std::string prefs = support::TempPath("prefs.json");
	std::remove(prefs.c_str()); // left by an earlier process with the same id
	setenv("RUKKUS_PREFS", prefs.c_str(), 1);
	const int result = RUN_ALL_TESTS();
	std::remove(prefs.c_str());
	return result;
}
