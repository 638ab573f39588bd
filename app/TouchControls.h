#pragma once

namespace eng
{
class Runner;
}

/// --touch: the phone's controls on the desktop. Every scene the player fights
/// in shows the on-screen stick, buttons and drag area of
/// data/ui/TouchControls.json, and they alone steer the player's fighter; the
/// mouse is finger 0 and real touch screens work too. A bad controls file
/// ends the run with the file, the object and the field.
void InstallTouchControls(eng::Runner& runner);
