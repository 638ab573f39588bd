#pragma once

#include "eng/Component.h"
#include "eng/Math.h"

namespace Rukkus
{

/// Turns a display (a shop item on its stand) gently to and fro about the
/// vertical, so the player sees it from both sides without it ever showing
/// only its edge.
class ShowcaseSway : public eng::Component
{
public:
	/// Furthest turn either way from the rest pose, degrees, default 35.
	float swingDegrees = 35.0f;
	/// One full swing there and back, seconds, default 6.
	float periodSeconds = 6.0f;

	void OnStart() override;
	void OnUpdate() override;

private:
	eng::Quat m_rest;
	float m_seconds = 0.0f;
};

} // namespace Rukkus
