#pragma once

#include "eng/Scene.h"

#include <fstream>
#include <string>

namespace Rukkus
{

/// Writes a CSV trace of every fighter of the scene: after each physics step,
/// one row per fighter with its state flags, uprightness, the positions of its
/// parts and the velocity of its hips. For tuning and for tests.
class FighterTrace final : public eng::SceneSystem
{
public:
	/// Opens (and truncates) the file and writes the header.
	FighterTrace(eng::Scene& scene, const std::string& path);

	bool IsOpen() const { return m_out.is_open() && m_out.good(); }

	void PhysicsStep(float stepSeconds) override;

private:
	eng::Scene& m_scene;
	std::ofstream m_out;
	unsigned long long m_step = 0;
	double m_seconds = 0.0;
};

} // namespace Rukkus
