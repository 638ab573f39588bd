#pragma once

#include "eng/Component.h"
#include "eng/Math.h"

namespace eng
{
class ComponentRegistry;
}

namespace Rukkus
{

/// Moves its object back and forth between where it starts and offset from
/// there, every physics step: it waits at the start, eases out to the far
/// end, waits there and eases back. A moving platform's path.
class Shuttle : public eng::Component
{
public:
	/// From the start to the far end, in the parent's frame.
	eng::Vec3 offset{0.0f, 0.0f, 4.0f};
	/// One way, default 4 s.
	float travelSeconds = 4.0f;
	/// At each end, default 1 s.
	float waitSeconds = 1.0f;

	void OnStart() override;
	void OnFixedUpdate() override;

	static void Register(eng::ComponentRegistry& registry);

	/// 0 at the start to 1 at the far end, seconds into the round trip.
	static float Progress(float seconds, float travelSeconds, float waitSeconds);

private:
	eng::Vec3 m_start;
	float m_seconds = 0.0f;
};

} // namespace Rukkus
