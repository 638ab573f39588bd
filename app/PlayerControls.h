#pragma once

namespace eng
{
class Runner;
}

/// The player's controls: the bindings of data/input/Bindings.json with the
/// player's stored changes over them, in force for every scene. A file or
/// stored changes that are not sound are refused with one line on stderr and
/// the game plays on with the controls before them.
void InstallPlayerControls(eng::Runner& runner);
