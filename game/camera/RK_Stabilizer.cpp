/*
 * Smooths a position in two passes that share one stored sample: the speed estimate is updated
 * first, and its length then sets how far the position may move.
 */
#include "RK_Stabilizer.h"

namespace Rukkus
{

namespace
{
constexpr float cTwoPi = 6.2831855f;
/// Samples closer together than this would divide by almost nothing.
constexpr float cMinElapsedSeconds = 0.00001f;
} // namespace

float RK_Stabilizer::Alpha(float timeElapsed, float cutoff)
{
	const float r = cTwoPi * cutoff * timeElapsed;
	return r / (r + 1.0f);
}

eng::Vec3 RK_Stabilizer::Step(float stepTime, eng::Vec3 stepPos)
{
	const float elapsed = stepTime - stabilize.time;
	if (elapsed < cMinElapsedSeconds)
		return stabilize.position;

	const eng::Vec3 gap = stepPos - stabilize.position;
	const float speedAlpha = Alpha(elapsed, cutOff);
	// Has to precede the position update, since the cutoff below is computed from this new
	// velocity. At 0.02 s the factor is about 0.126 / 1.126 = 0.11.
	stabilize.velocity += speedAlpha * (gap / elapsed - stabilize.velocity);

	const float positionCutoff = frequency * stabilize.velocity.Length();
	stabilize.position += Alpha(elapsed, positionCutoff) * gap;
	stabilize.time = stepTime;
	return stabilize.position;
}

} // namespace Rukkus
