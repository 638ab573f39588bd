/*
 * Toggles the enabled flag of the collider that scene data assigns through the registered field;
 * the component's own state stays untouched.
 */
#include "control/ShieldObject.h"

#include "eng/ComponentRegistry.h"

namespace Rukkus
{

void ShieldObject::ActivateCollider(bool val)
{
	if (eng::BoxCollider* collider = shieldCollider.Get())
		collider->enabled = val;
}

void ShieldObject::Register(eng::ComponentRegistry& registry)
{
	registry.Register<ShieldObject>("ShieldObject").Field("shieldCollider", &ShieldObject::shieldCollider);
}

} // namespace Rukkus
