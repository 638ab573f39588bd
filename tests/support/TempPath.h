#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <unistd.h>

namespace support
{

/// A file path in the test temp folder that no other test process uses
/// (ctest runs tests side by side).
inline std::string TempPath(std::string_view name)
{
	return ::testing::TempDir() + "rk_" + std::to_string(getpid()) + "_" + std::string(name);
}

} // namespace support
