#pragma once

#include "eng/Component.h"
#include "eng/Object.h"

namespace eng
{
class ComponentRegistry;
class FilledImage;
} // namespace eng

namespace Rukkus
{

class LoadScene;

/// The loading scene: fills its progress bar for loadingTime seconds, then
/// loads the menu scene at once.
class LoadingMainMenu : public eng::Component
{
public:
	/// Makes the component known to the scene loader with the fields scene data may set.
	static void Register(eng::ComponentRegistry& registry);

	/// The progress bar; it travels 0.25 a second, so 1.0 over the default 4 s.
	eng::Ref<eng::FilledImage> loadingSlider;
	/// Seconds left before the menu loads, default 4. At 0 the menu loads
	/// on the first frame and the bar never moves.
	float loadingTime = 4.0f;
	/// Performs the load; the one on this object unless scene data names one.
	eng::Ref<LoadScene> loadScene;

	void OnStart() override;
	void OnUpdate() override;

private:
	bool m_loadAsked = false;
};

} // namespace Rukkus
