#pragma once

#include "eng/Component.h"

namespace eng
{
class ComponentRegistry;
} // namespace eng

namespace Rukkus
{

/// Marks the glove node of the left hand, which the guard turns to show the
/// glove's face. It has no behaviour of its own.
class GloveTwister : public eng::Component
{
public:
	/// Makes the marker known to the scene loader (it has no fields).
	static void Register(eng::ComponentRegistry& registry);
};

} // namespace Rukkus
