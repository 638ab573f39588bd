#pragma once

#include "eng/Component.h"
#include "eng/ConfigurableJoint.h"
#include "eng/Layers.h"
#include "eng/Object.h"
#include "eng/RigidBody.h"

namespace Rukkus
{

class RK_Dependencies;

/// Notices what one hand touches, for the controller's grab, and carries the
/// hold joint a grab makes on it.
class RK_GrabDetector : public eng::Component
{
public:
	eng::Ref<RK_Dependencies> dependencies;
	/// Layers whose objects can be grabbed.
	eng::LayerMask grabLayers;
	/// The body last touched and not yet forgotten.
	eng::Ref<eng::RigidBody> detectedObject;
	/// The hold joints made on this detector's object by a left-hand or a
	/// right-hand grab; a hand whose detector holds one picks up no weapon.
	eng::Ref<eng::ConfigurableJoint> connectedJointLeft;
	eng::Ref<eng::ConfigurableJoint> connectedJointRight;
	/// A contact has been noticed and not yet forgotten.
	bool collisionDetected = false;
};

} // namespace Rukkus
