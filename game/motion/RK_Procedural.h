#pragma once

#include "body/RK_Player.h"

#include "eng/Component.h"
#include "eng/Math.h"
#include "eng/Object.h"

namespace Rukkus
{

class RK_Dependencies;

/// Poses a living, conscious fighter by code, through the target rotations
/// of its joints. Holds the rest pose: each joint's target rotation as found
/// at the fighter's first frame, from which every pose is measured.
class RK_Procedural : public eng::Component
{
public:
	eng::Ref<RK_Dependencies> dependencies;

	// Rest targets, recorded at the first frame.
	eng::Quat rootTarget, headTarget, bodyLowerTarget, bodyUpperTarget;
	eng::Quat armRightTarget, handRightTarget, armLeftTarget, handLeftTarget;
	eng::Quat legRightTarget, footRightTarget, legLeftTarget, footLeftTarget;
	/// Starts as bodyUpper's rest target.
	eng::Quat bendTargetRotation;

	/// Records the rest pose.
	void OnStart() override;

	/// The rest target of a body part.
	eng::Quat& RestTarget(EBodyPart part);

private:
	void Records();
};

} // namespace Rukkus
