#pragma once

#include "eng/Object.h"

#include <memory>
#include <vector>

namespace eng
{
class SceneObject;
}

namespace Rukkus
{

/// Target points that heads track and punches aim at, in the order they were
/// added. The enemy registry's lists are shared with the controllers that
/// track them, so a fighter leaving the registry leaves every tracker's list.
using TargetList = std::vector<eng::Ref<eng::SceneObject>>;
using SharedTargetList = std::shared_ptr<TargetList>;

} // namespace Rukkus
