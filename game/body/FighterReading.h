#pragma once

#include "body/RK_Player.h"
#include "core/TraceColumn.h"

#include "eng/Math.h"

#include <array>
#include <cstddef>
#include <string>

namespace Rukkus
{

class RK_Dependencies;

/// What one fighter looks like at one moment, as the trace and the tests see it.
struct FighterReading
{
	std::string fighter; ///< name of the fighter's top object
	bool isPlayer = false;
	bool alive = false;
	bool knockedOut = false;
	bool active = false;
	bool balanced = false;
	bool grounded = false;
	/// Angle between the upper body's up axis and the world up, in degrees.
	float uprightDegrees = 0.0f;
	/// World positions of the twelve parts in body-part order.
	std::array<eng::Vec3, cBodyPartCount> positions{};
	eng::Vec3 rootVelocity;

	eng::Vec3 Position(EBodyPart part) const { return positions[static_cast<size_t>(part)]; }
};

/// Reads a fighter through its hub; missing parts read as zero.
FighterReading ReadFighter(const RK_Dependencies& fighter);

/// The trace columns of a reading: the fighter's name, its state flags,
/// its uprightness, the positions of its parts and the velocity of its hips.
const TraceTable<FighterReading>& FighterReadingColumns();

} // namespace Rukkus
