/*
 * Keeps the running score and displays it through a label and an animator, either of which may be
 * absent without stopping the count.
 */
#include "props/RK_Score.h"

#include "core/SaturatingAdd.h"

#include "eng/ComponentRegistry.h"
#include "eng/UiAnimator.h"
#include "eng/UiControls.h"

#include <string>

namespace Rukkus
{

void RK_Score::OnStart() { m_animator = GetComponent<eng::UiAnimator>(); }

void RK_Score::AddScore(int32_t Scored)
{
	score = SaturatingAdd(score, Scored);
	// The label is written only here, not in OnStart.
	if (eng::Label* label = scoreText.Get())
		label->text = "- " + std::to_string(score) + " -";
	if (eng::UiAnimator* animator = m_animator.Get())
		animator->Play("Scored");
}

void RK_Score::Register(eng::ComponentRegistry& registry)
{
	registry.Register<RK_Score>("RK_Score").Field("scoreText", &RK_Score::scoreText).Field("score", &RK_Score::score);
}

} // namespace Rukkus
