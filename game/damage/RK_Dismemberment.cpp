#include "RK_Dismemberment.h"

#include "core/CointainerManager.h"

namespace Rukkus
{

void RK_Dismemberment::OnStart()
{
	if (dismemberContainer == nullptr)
		dismemberContainer = CointainerManager::GetInstance()->dismemberContainer;
}

bool RK_Dismemberment::IsSevered(const eng::SceneObject& part) const
{
	const eng::SceneObject* container = dismemberContainer.Get();
	return container != nullptr && part.GetParent() == container;
}

} // namespace Rukkus
