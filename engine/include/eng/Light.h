#pragma once

#include "eng/Component.h"
#include "eng/Math.h"

namespace eng
{

/// The sun: a directional light shining along its object's forward (+z) axis.
/// The first enabled one in the scene lights it and casts the shadows.
class Light : public Component
{
public:
	Color color{1.0f, 0.96f, 0.88f, 1.0f};
	/// Multiplies color; 1 is a clear midday sun.
	float intensity = 1.0f;
	bool castShadows = true;
	/// Half the width in metres of the shadowed square around the view focus.
	float shadowRange = 18.0f;
};

/// Sky, ambient light and fog of a scene. The first enabled one is used;
/// a scene without one gets these defaults.
class Environment : public Component
{
public:
	Color skyTopColor{0.32f, 0.55f, 0.88f, 1.0f};
	Color skyHorizonColor{0.78f, 0.86f, 0.95f, 1.0f};
	/// Colour below the horizon and of the light bounced off the ground.
	Color groundColor{0.42f, 0.38f, 0.34f, 1.0f};
	/// Strength of the sky and ground ambient light.
	float ambientIntensity = 0.55f;
	bool fog = true;
	/// Fog starts at fogStart metres and hides everything past fogEnd.
	float fogStart = 35.0f;
	float fogEnd = 160.0f;
};

} // namespace eng
