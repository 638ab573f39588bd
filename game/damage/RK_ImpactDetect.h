#pragma once

#include "eng/Collision.h"
#include "eng/Component.h"
#include "eng/Math.h"
#include "eng/Object.h"
#include "eng/RigidBody.h"

#include <cstdint>
#include <optional>

namespace Rukkus
{

class RK_Dependencies;

/// Turns hard contacts of one body part with anything outside its fighter
/// into consequences: the hardest cut the part off, a contact on the head at
/// knock-out speed knocks the fighter out, and any hard enough contact pushes
/// the part and plays a flesh sound. Contact strength is the speed of the two
/// bodies against each other. It never changes health.
class RK_ImpactDetect : public eng::Component
{
public:
	/// The fighter this part belongs to.
	eng::Ref<RK_Dependencies> dependencies;
	/// The body part itself: the rigid body on this object, found at the first frame.
	eng::Ref<eng::RigidBody> thisPhysics;

	void OnStart() override;
	void OnCollisionEnter(const eng::Collision& collision) override;

	/// Cuts this body part off its fighter, through the fighter's
	/// dismemberment when it has one that is switched on; the hips cannot be cut.
	void DismemberOnCommand();

	/// The strongest contact from outside the fighter that this part received
	/// in the physics step under way (or the last one, between steps); 0 when none.
	float StepContactSpeed() const;

private:
	/// A contact at the sever speed cuts the part off, with a push and an effect.
	bool Sever(const eng::Collision& collision, float speed);
	/// Knock-out of a live, standing fighter by a contact on its head.
	bool KnockOut(const eng::Collision& collision, float speed);
	/// A push, an effect and a flesh sound for a hard contact.
	void React(const eng::Collision& collision, float speed);
	/// Unit vector from the other collider's object to this part; zero when they coincide.
	eng::Vec3 ImpactDirection(const eng::Collision& collision) const;
	/// Where the two touched, when the contact has a point.
	static std::optional<eng::Vec3> ContactPoint(const eng::Collision& collision);
	bool IsHead() const;

	float m_stepContactSpeed = 0.0f;
	/// The physics step that m_stepContactSpeed belongs to.
	uint64_t m_contactStep = 0;
	bool m_hasContact = false;
	/// A contact has cut this part off; it takes no more contacts.
	bool dismembered = false;
};

} // namespace Rukkus
