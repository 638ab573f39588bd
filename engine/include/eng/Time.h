#pragma once

#include <cstdint>

namespace eng
{

/// The longest a frame may last, in seconds. A window whose frame took longer
/// (a stalled or heavily loaded machine, a window being dragged) goes on as if
/// this much had passed, so that a recording of it, which keeps every frame's
/// duration, replays: a script's frame lines keep to the same bound.
constexpr float cLongestFrameSeconds = 1.0f;

/// Clocks of the frame loop. Owned by the Engine; read through Engine::GetTime().
struct Time
{
	/// Scaled duration of the current frame in seconds (the physics step
	/// while inFixedStep).
	float deltaTime = 0.0f;
	/// Unscaled duration of the current frame in seconds.
	float unscaledDeltaTime = 0.0f;
	/// deltaTime smoothed over recent frames (for readouts and frame-rate
	/// independent filters).
	float smoothDeltaTime = 0.0f;
	/// Duration of one physics step in seconds, default 0.02. Constant during
	/// a step; the game reads it, the app may set it.
	float fixedDeltaTime = 0.02f;
	/// Scaled game seconds since the engine started.
	float time = 0.0f;
	/// Scaled game seconds at the physics step that ran last; inside the
	/// physics-step handlers `time` reads this, so per-step code sees its clock
	/// advance by exactly one step each step.
	float fixedTime = 0.0f;
	/// Unscaled seconds since the engine started.
	float unscaledTime = 0.0f;
	/// Global time scale; 0 pauses the game, 0.3 is slow motion.
	float timeScale = 1.0f;
	/// At most this many physics steps run in one frame; the rest of a long
	/// frame is dropped so that a stall never snowballs.
	int maxStepsPerFrame = 8;
	/// True while the physics-step handlers and the simulation run.
	bool inFixedStep = false;
	uint64_t frameCount = 0;
	uint64_t fixedStepCount = 0;
};

} // namespace eng
