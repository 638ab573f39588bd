/*
 * Moves an object along a looping path. OnStart stores the local position the path is measured
 * from, OnFixedUpdate adds up the fixed steps, and Progress turns that total into a fraction of
 * offset.
 */
#include "props/Shuttle.h"

#include "eng/ComponentRegistry.h"
#include "eng/Engine.h"
#include "eng/Scene.h"
#include "eng/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace Rukkus
{

float Shuttle::Progress(float seconds, float travelSeconds, float waitSeconds)
{
	// Keeps the divisions below finite when travelSeconds is zero or negative.
	const float travel = std::max(travelSeconds, 1e-3f);
	const float wait = std::max(waitSeconds, 0.0f);
	const float leg = travel + wait;
	// With 4 s travel and 1 s wait the loop lasts 10 s: at 3 s along is 2 / 4, at 8 s 1 - 2 / 4.
	const float t = std::fmod(std::max(seconds, 0.0f), 2.0f * leg);
	// Wait at the start, out, wait at the far end, back.
	const float along = t < leg ? std::max(t - wait, 0.0f) / travel : 1.0f - std::max(t - leg - wait, 0.0f) / travel;
	return 0.5f - 0.5f * std::cos(along * eng::cPi);
}

void Shuttle::OnStart() { m_start = GetSceneObject().GetLocalPosition(); }

void Shuttle::OnFixedUpdate()
{
	m_seconds += GetScene().GetEngine().GetTime().fixedDeltaTime;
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
