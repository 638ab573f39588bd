#pragma once

namespace eng
{

class Engine;

/// The pause facility: paused sets the game's time scale to 0, resumed to 1.
/// UI pointers keep working while paused; physics, timers and tweens stop.
class Pause
{
public:
	static void SetPaused(Engine& engine, bool paused);
	/// The paused flag; false again once something sets the time scale
	/// back above 0.
	static bool IsPaused(Engine& engine);
};

} // namespace eng
