#pragma once

#include "eng/Engine.h"

namespace Rukkus
{

/// Seconds of one physics step: the rate every eased pose and charge is
/// scaled by.
inline float StepSeconds() { return eng::Engine::Current().GetTime().fixedDeltaTime; }

} // namespace Rukkus
