#include "control/ShieldObject.h"

namespace Rukkus
{

void ShieldObject::ActivateCollider(bool val)
{
	if (eng::BoxCollider* collider = shieldCollider.Get())
		collider->enabled = val;
}

} // namespace Rukkus
