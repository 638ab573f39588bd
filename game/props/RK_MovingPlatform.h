#pragma once

#include "eng/Component.h"
#include "eng/Object.h"

namespace eng
{
class Collider;
class ComponentRegistry;
} // namespace eng

namespace Rukkus
{

/// A platform that carries the player's fighter: while the fighter's marker
/// collider is in the platform's volume, the fighter hangs under the
/// platform and rides with it.
class RK_MovingPlatform : public eng::Component
{
public:
	/// The fighter's top object, carried.
	eng::Ref<eng::SceneObject> rukkus;
	/// The collider object whose presence means the fighter stands on the platform.
	eng::Ref<eng::SceneObject> playerRoot;

	void OnTriggerEnter(eng::Collider& other) override;
	void OnTriggerExit(eng::Collider& other) override;

	static void Register(eng::ComponentRegistry& registry);

private:
	bool IsMarker(const eng::Collider& other) const;
};

} // namespace Rukkus
