#pragma once

#include "body/RagdollDescription.h"

#include <memory>
#include <string>

namespace eng
{
class ComponentRegistry;
class Engine;
} // namespace eng

namespace Rukkus
{

/// Standing fighters of the data folder's fighter template, count of them on
/// a square grid cSpacing metres apart on flat ground, headless with physics:
/// what the benchmark times, step by step.
class FighterCrowd
{
public:
	static constexpr float cStepSeconds = 0.02f;
	static constexpr float cSpacing = 3.0f;
	/// Steps of the settling second.
	static constexpr int cSettleSteps = 50;

	/// Builds the crowd and lets it settle for a second (the fighters come
	/// down onto their feet); see GetError.
	FighterCrowd(const eng::ComponentRegistry& registry, const std::string& dataDir, int count);
	~FighterCrowd();
	FighterCrowd(const FighterCrowd&) = delete;
	FighterCrowd& operator=(const FighterCrowd&) = delete;

	/// Empty, or why the crowd could not be built.
	const std::string& GetError() const { return m_error; }
	/// Runs physics steps, one frame each: the simulation and every component
	/// of every fighter.
	void Step(int steps);
	/// Fighters balanced now (they should all be).
	int CountBalanced() const;
	/// One of the fighters as plain bodies and joints, as the template built
	/// it (before any step), for a baseline.
	const RagdollDescription& GetRagdoll() const { return m_ragdoll; }

private:
	std::string m_error;
	std::unique_ptr<eng::Engine> m_engine;
	RagdollDescription m_ragdoll;
};

} // namespace Rukkus
