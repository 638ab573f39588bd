#include "props/Shuttle.h"

#include "eng/ComponentRegistry.h"
#include "eng/Engine.h"
#include "eng/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace Rukkus
{

float Shuttle::Progress(float seconds, float travelSeconds, float waitSeconds)
{
	const float travel = std::max(travelSeconds, 1e-3f);
	const float wait = std::max(waitSeconds, 0.0f);
	const float leg = travel + wait;
	const float t = std::fmod(std::max(seconds, 0.0f), 2.0f * leg);
	// Out, wait at the far end, back, wait at the start.
	const float along = t < leg ? std::min(t / travel, 1.0f) : 1.0f - std::min((t - leg) / travel, 1.0f);
	return 0.5f - 0.5f * std::cos(along * eng::cPi);
}

void Shuttle::OnStart() { m_start = GetSceneObject().GetLocalPosition(); }

void Shuttle::OnFixedUpdate()
{
	m_seconds += eng::Engine::Current().GetTime().fixedDeltaTime;
	GetSceneObject().SetLocalPosition(m_start + offset * Progress(m_seconds, travelSeconds, waitSeconds));
}

void Shuttle::Register(eng::ComponentRegistry& registry)
{
	registry.Register<Shuttle>("Shuttle")
	    .Field("offset", &Shuttle::offset)
	    .Field("travelSeconds", &Shuttle::travelSeconds)
	    .Field("waitSeconds", &Shuttle::waitSeconds);
}

} // namespace Rukkus
