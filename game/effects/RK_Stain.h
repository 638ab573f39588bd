#pragma once

#include "eng/Component.h"
#include "eng/Material.h"
#include "eng/Math.h"

#include <string>

namespace eng
{
class ComponentRegistry;
} // namespace eng

namespace Rukkus
{

/// A mark left where a particle hit a surface: it grows to a random size,
/// lies for a while, then shrinks away and is gone.
class RK_Stain : public eng::Component
{
public:
	/// Makes the component known to the scene loader with the fields scene data may set.
	static void Register(eng::ComponentRegistry& registry);

	/// Seconds before the fade starts, default 6.
	float stainDuration = 6.0f;
	/// Shrink rate while fading, per second, default 1.
	float fadeSpeed = 1.0f;
	eng::Vec3 startSize{0.1f, 0.05f, 0.1f};
	/// Range of the random growth added to the width and the depth.
	float minSize = 0.01f;
	float maxSize = 0.12f;
	/// The two looks; the dark one comes twice as often.
	eng::MaterialRef lightVariant;
	eng::MaterialRef darkVariant;
	/// Name of the scene object stains gather under.
	std::string containerName = "Stain_Container";

	/// Takes its start size and its place under the stain container.
	void OnCreate() override;
	/// Picks its look and size and times its fade.
	void OnStart() override;
	void OnUpdate() override;

	void StartFade();

private:
	bool fading = false;
};

} // namespace Rukkus
