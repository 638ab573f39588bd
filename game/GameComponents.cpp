#include "GameComponents.h"

namespace Rukkus
{

void RegisterGameComponents(eng::ComponentRegistry& /*registry*/) {}

} // namespace Rukkus
