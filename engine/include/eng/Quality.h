#pragma once

namespace eng
{

/// What one graphics quality preset holds.
struct QualityPreset
{
	/// Edge of the square shadow map in texels; 0 turns shadows off.
	int shadowMapSize = 1024;
	/// Samples per pixel for anti-aliasing (1 is none).
	int msaaSamples = 1;
	/// Most live particles of all effects together.
	int particleBudget = 300;
};

/// The three graphics quality presets, 0 low, 1 medium, 2 high, and the one
/// in use. Changing the level takes effect at the next drawn frame.
class Quality
{
public:
	static constexpr int cLevelCount = 3;
	/// Selects a preset; an index outside 0..2 is clamped.
	static void SetLevel(int level);
	static int GetLevel();
	static const QualityPreset& GetPreset(int level);
	static const QualityPreset& Current() { return GetPreset(GetLevel()); }
};

} // namespace eng
