#pragma once

#include "core/TraceColumn.h"

namespace Rukkus
{

class RK_Dependencies;

/// The trace columns of how the scene's main camera sees a fighter:
/// `on_screen`, whether its hips lie inside the view of a 16:9 screen (the
/// shape the game is played and screenshot at), in front of the camera.
const TraceTable<RK_Dependencies>& CameraTraceColumns();

} // namespace Rukkus
