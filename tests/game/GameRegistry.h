#pragma once

#include "eng/ComponentRegistry.h"

namespace gametest
{

/// Every engine and game component type, registered once for all game tests.
const eng::ComponentRegistry& GameRegistry();

} // namespace gametest
