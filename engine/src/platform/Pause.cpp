/*
 * Pauses the game by setting the engine's time scale to zero, and resumes at one.
 */
#include "eng/Pause.h"

#include "eng/Engine.h"

namespace eng
{

void Pause::SetPaused(Engine& engine, bool paused) { engine.GetTime().timeScale = paused ? 0.0f : 1.0f; }

bool Pause::IsPaused(Engine& engine) { return engine.GetTime().timeScale == 0.0f; }

} // namespace eng
