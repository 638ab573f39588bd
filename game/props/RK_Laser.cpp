/*
 * Severs what enters the trigger and sparks there, taking the spark point from the collider before
 * Sever is called on it.
 */
#include "props/RK_Laser.h"

#include "eng/Collider.h"
#include "eng/ComponentRegistry.h"

namespace Rukkus
{

void RK_Laser::OnTriggerEnter(eng::Collider& other)
{
	const eng::Vec3 point = other.ClosestPoint(GetSceneObject().GetPosition());
	Sever(other.GetSceneObject());
	Spark(point, eng::Quat::Identity());
}

void RK_Laser::Register(eng::ComponentRegistry& registry)
{
	registry.Register<RK_Laser>("RK_Laser").Inherits<SparkProp>();
}

} // namespace Rukkus
