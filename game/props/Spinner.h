#pragma once

#include "eng/Component.h"
#include "eng/Math.h"

namespace eng
{
class ComponentRegistry;
}

namespace Rukkus
{

/// Turns its object steadily about one of its own axes, every physics step
/// (a kinematic body on it turns with it and strikes what it meets).
class Spinner : public eng::Component
{
public:
	/// Local axis, default up.
	eng::Vec3 axis = eng::Vec3::Up();
	/// Degrees per second, default 360.
	float degreesPerSecond = 360.0f;

	void OnFixedUpdate() override;

	static void Register(eng::ComponentRegistry& registry);
};

} // namespace Rukkus
