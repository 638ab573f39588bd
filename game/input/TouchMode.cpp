/*
 * Checks the scene's player fighter and ends early unless it is enabled and not AI-driven. Past
 * that, switching a new fighter to mobile mode and providing controls are separate steps, each
 * remembered in its own reference.
 */
#include "input/TouchMode.h"

#include "input/MobileRig.h"

#include "eng/SceneObject.h"

namespace Rukkus
{

TouchMode::TouchMode(eng::Scene& scene, std::shared_ptr<const eng::Template> controls)
    : m_scene(&scene), m_controls(std::move(controls))
{
}

void TouchMode::AfterPhysics(float)
{
	const eng::SceneObject* fighter = m_scene->FindWithTag("Player");
	RK_Inputs* inputs = fighter != nullptr ? fighter->GetComponent<RK_Inputs>() : nullptr;
	if (inputs == nullptr || inputs->simpleAI || !inputs->IsActiveAndEnabled())
		return;
	if (m_player != inputs)
	{
		inputs->isMobileMode = true;
		m_player = inputs;
	}
	if (m_shown != nullptr)
		return;
	m_shown = m_scene->FindComponent<MobileRig>();
	// With neither a rig nor a template, m_shown stays none and the search repeats on the next
	// call.
	if (m_shown == nullptr && m_controls != nullptr)
		m_shown = &m_scene->Instantiate(*m_controls, {}, eng::Quat::Identity());
}

} // namespace Rukkus
