/*
 * Turns the object on a sine of elapsed time, each frame afresh from the rest rotation rather than
 * adding to the last turn.
 */
#include "menus/ShowcaseSway.h"

#include "eng/Engine.h"
#include "eng/SceneObject.h"

#include <cmath>
#include <numbers>

namespace Rukkus
{

void ShowcaseSway::OnStart() { m_rest = GetSceneObject().GetLocalRotation(); }

void ShowcaseSway::OnUpdate()
{
	if (periodSeconds <= 0.0f)
		return;
	m_seconds += eng::Engine::Current().GetTime().deltaTime;
	// At 1.5 s of a 6 s period the sine is 1: the full swingDegrees.
	const float phase = 2.0f * std::numbers::pi_v<float> * m_seconds / periodSeconds;
	GetSceneObject().SetLocalRotation(eng::Quat::Euler(0.0f, swingDegrees * std::sin(phase), 0.0f) * m_rest);
}

} // namespace Rukkus
