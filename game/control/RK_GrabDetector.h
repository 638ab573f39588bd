#pragma once

#include "eng/Collision.h"
#include "eng/Component.h"
#include "eng/ConfigurableJoint.h"
#include "eng/Layers.h"
#include "eng/Object.h"
#include "eng/RigidBody.h"

namespace eng
{
class ComponentRegistry;
} // namespace eng

namespace Rukkus
{

class RK_Dependencies;

/// Notices what one hand touches, for the controller's grab: the first
/// grabbable body the hand meets is remembered until the hand buttons let go
/// of it, and the hold joint the controller makes on the hand is kept here.
///
/// A contact is remembered only while both hand buttons are held, unless the
/// hand holds something: the detector does not know which hand it is on, so
/// it forgets at the end of any frame in which a hand button is up and that
/// hand's hold joint is not on it.
class RK_GrabDetector : public eng::Component
{
public:
	/// The fighter that owns the hand.
	eng::Ref<RK_Dependencies> dependencies;
	/// Layers whose objects can be grabbed.
	eng::LayerMask grabLayers;
	/// The body last touched and not yet forgotten.
	eng::Ref<eng::RigidBody> detectedObject;
	/// The hold joint the left-hand grab made on this object, or none.
	eng::Ref<eng::ConfigurableJoint> connectedJointLeft;
	/// The hold joint the right-hand grab made on this object, or none.
	eng::Ref<eng::ConfigurableJoint> connectedJointRight;
	/// A contact has been noticed and not yet forgotten.
	bool collisionDetected = false;

	/// Remembers the touched body, unless it is scenery, on a layer outside
	/// grabLayers, part of this fighter, or a contact is already remembered.
	void OnCollisionEnter(const eng::Collision& collision) override;
	/// The forgetting rule, after all of the frame's physics steps.
	void OnLateUpdate() override;

	/// Drops the remembered contact.
	void Forget();

	/// Registers the fields scene data may set.
	static void Register(eng::ComponentRegistry& registry);
};

} // namespace Rukkus
