/*
 * Parents rukkus to the platform while the playerRoot collider is inside its trigger; other
 * colliders are ignored.
 */
#include "props/RK_MovingPlatform.h"

#include "eng/Collider.h"
#include "eng/ComponentRegistry.h"
#include "eng/SceneObject.h"

namespace Rukkus
{

bool RK_MovingPlatform::IsMarker(const eng::Collider& other) const
{
	return playerRoot != nullptr && &other.GetSceneObject() == playerRoot.Get();
}

void RK_MovingPlatform::OnTriggerEnter(eng::Collider& other)
{
	if (IsMarker(other) && rukkus != nullptr)
		rukkus->SetParent(&GetSceneObject());
}

void RK_MovingPlatform::OnTriggerExit(eng::Collider& other)
{
	// The earlier parent is not remembered: on leaving, rukkus has none, whatever it hung under
	// before it entered.
	if (IsMarker(other) && rukkus != nullptr)
		rukkus->SetParent(nullptr);
}

void RK_MovingPlatform::Register(eng::ComponentRegistry& registry)
{
	using P = RK_MovingPlatform;
	registry.Register<P>("RK_MovingPlatform").Field("rukkus", &P::rukkus).Field("playerRoot", &P::playerRoot);
}

} // namespace Rukkus
