#pragma once

#include "eng/Component.h"
#include "eng/Math.h"
#include "eng/Object.h"

namespace eng
{
class ComponentRegistry;
class SceneObject;
class WorldCanvas;
} // namespace eng

namespace Rukkus
{

/// A fighter's health bar in the world: it leaves the fighter's tree for the
/// scene's world canvas "CanvasWorld" and then follows a point of the
/// fighter, so it never turns with the body.
class LockChildRotation : public eng::Component
{
public:
	/// Makes the component known to the scene loader with the fields scene data may set.
	static void Register(eng::ComponentRegistry& registry);

	/// The point of the fighter to follow.
	eng::Ref<eng::SceneObject> Target;
	/// Added to the target's world position, in world units.
	eng::Vec3 Offset;

	void OnStart() override;
	void OnUpdate() override;

	/// Moves this object under the canvas, keeping its world pose.
	void SetUpHealthBar(eng::WorldCanvas& canvas);
	void DestoryThis();
};

} // namespace Rukkus
