#include "support/TestEngine.h"

#include <cmath>

namespace support
{

TestEngine::TestEngine(eng::EngineSettings settings, float frameSeconds)
    : m_engine(std::move(settings)), m_frameSeconds(frameSeconds)
{
}

void TestEngine::Step(int frames)
{
	for (int i = 0; i < frames; ++i)
		m_engine.RunFrame(m_frameSeconds);
}

void TestEngine::Simulate(float seconds)
{
	// The small allowance keeps 1.0 s at 1/60 s from becoming 61 frames.
	const double frames = std::ceil(static_cast<double>(seconds) / static_cast<double>(m_frameSeconds) - 1e-4);
	Step(static_cast<int>(frames));
}

void TestEngine::Tap(eng::EKey key)
{
	Press(key);
	Release(key);
}

} // namespace support
