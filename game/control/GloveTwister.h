#pragma once

#include "eng/Component.h"

namespace Rukkus
{

/// Marks the glove node of the left hand, which the guard turns to show the
/// glove's face. It has no behaviour of its own.
class GloveTwister : public eng::Component
{
};

} // namespace Rukkus
