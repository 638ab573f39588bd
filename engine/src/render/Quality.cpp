/*
 * Holds the shared quality level and looks up presets, clamping each requested level so that -1
 * reads as 0 and too high a level as the last.
 */
#include "eng/Quality.h"

#include <algorithm>
#include <array>

namespace eng
{

namespace
{

constexpr std::array<QualityPreset, Quality::cLevelCount> cPresets{{
    {1024, 1, 300},
    {2048, 4, 1200},
    {4096, 8, 4000},
}};

int s_level = 1;

} // namespace

void Quality::SetLevel(int level) { s_level = std::clamp(level, 0, cLevelCount - 1); }

int Quality::GetLevel() { return s_level; }

const QualityPreset& Quality::GetPreset(int level)
{
	return cPresets[static_cast<size_t>(std::clamp(level, 0, cLevelCount - 1))];
}

} // namespace eng
