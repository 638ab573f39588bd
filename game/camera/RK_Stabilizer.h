#pragma once

#include "eng/Math.h"

namespace Rukkus
{

/// Adaptive low-pass filter for a point on a wobbling ragdoll.
///
/// It estimates the target's speed and loosens its smoothing as that speed
/// grows: small wobbles are damped hard while real motion is followed. The
/// speed is measured against the filtered output, so a target that runs away
/// raises its own cutoff and is caught up with.
/// Based on: 1 Euro Filter - Casiez, Roussel and Vogel (CHI 2012).
class RK_Stabilizer
{
public:
	/// Gain from the estimated speed (m/s) to the position cutoff (Hz). Small
	/// values smooth hard; 0.001 lets a target at 1 m/s move the output by
	/// about 0.013 % of the gap per 0.02 s sample.
	float frequency = 0.001f;
	/// Cutoff in hertz of the speed estimate.
	static constexpr float cutOff = 1.0f;

	/// Feeds one sample: stepTime in scaled game seconds, stepPos a world
	/// position. Returns the filtered position. A sample less than 0.00001 s
	/// after the last accepted one changes nothing and returns the last output.
	eng::Vec3 Step(float stepTime, eng::Vec3 stepPos);

	/// Smoothing factor r / (r + 1) of a first-order low-pass with that cutoff
	/// (Hz) over timeElapsed seconds, r = 2 pi cutoff timeElapsed.
	static float Alpha(float timeElapsed, float cutoff);

private:
	/// The last accepted sample. Starts at time zero at the world origin, so
	/// the first output is drawn toward the target from there.
	struct Sample
	{
		float time = 0.0f;
		eng::Vec3 position;
		eng::Vec3 velocity;
	};
	Sample stabilize;
};

} // namespace Rukkus
