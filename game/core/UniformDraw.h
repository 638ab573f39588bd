#pragma once

#include "eng/Engine.h"

namespace Rukkus
{

/// A whole number drawn uniformly from low up to but not including high, from
/// the game's one random source; low itself when high is not above it.
inline int DrawBelow(int low, int high)
{
	return high > low ? eng::Engine::Current().GetRandom().Range(low, high - 1) : low;
}

} // namespace Rukkus
