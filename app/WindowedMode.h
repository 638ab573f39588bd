#pragma once

namespace eng
{
class Runner;
}

/// The game in a window: the desktop window with its choices (fullscreen,
/// vsync), live devices or a replay's recording, and the options
/// --screenshot FILE.png (the screen at the end of --seconds, at --size) and
/// --virtual-pad (an --input script's pad lines through a software pad).
void InstallWindowedMode(eng::Runner& runner);
