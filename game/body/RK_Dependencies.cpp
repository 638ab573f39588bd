#include "RK_Dependencies.h"

#include "eng/SceneObject.h"

namespace Rukkus
{

RK_Dependencies* RK_Dependencies::Of(eng::SceneObject& part) { return part.GetRoot().GetComponent<RK_Dependencies>(); }

} // namespace Rukkus
