#pragma once

#include "eng/Component.h"
#include "eng/Object.h"

#include <cstdint>

namespace eng
{
class ComponentRegistry;
class Label;
class UiAnimator;
} // namespace eng

namespace Rukkus
{

/// The practice score label: "- 7 -" after seven points, with a pulse at
/// every point scored. It is the practice arena's own and pays no gold.
class RK_Score : public eng::Component
{
public:
	eng::Ref<eng::Label> scoreText;
	int32_t score = 0;

	/// Takes the animation player of its own object.
	void OnStart() override;
	/// Adds Scored points, shows the total and plays the "Scored" pulse.
	void AddScore(int32_t Scored);

	static void Register(eng::ComponentRegistry& registry);

private:
	eng::Ref<eng::UiAnimator> m_animator;
};

} // namespace Rukkus
