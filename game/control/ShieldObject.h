#pragma once

#include "eng/Collider.h"
#include "eng/Component.h"
#include "eng/Object.h"

namespace eng
{
class ComponentRegistry;
} // namespace eng

namespace Rukkus
{

/// The fighter's shield: a box collider on the forearm that the guard
/// switches on while it is raised. The collider starts disabled in the
/// fighter template, so an idle arm never blocks anything.
class ShieldObject : public eng::Component
{
public:
	/// Makes the component known to the scene loader with the fields scene data may set.
	static void Register(eng::ComponentRegistry& registry);

	/// The shield's box; a missing one makes the shield do nothing.
	eng::Ref<eng::BoxCollider> shieldCollider;

	/// Switches the shield's collider on (val true) or off.
	void ActivateCollider(bool val);
};

} // namespace Rukkus
