#pragma once

namespace eng
{
class Runner;
}

/// F3 shows or hides a corner readout of the smoothed frame time and rate.
void InstallFrameTimeReadout(eng::Runner& runner);
