#pragma once

#include "eng/Engine.h"
#include "eng/Input.h"
#include "eng/Math.h"

namespace support
{

/// An engine stepped by hand at a fixed frame duration, with device input
/// fed through the same calls a keyboard and mouse use.
class TestEngine
{
public:
	static constexpr float cDefaultFrameSeconds = 1.0f / 60.0f;

	explicit TestEngine(eng::EngineSettings settings = {}, float frameSeconds = cDefaultFrameSeconds);

	eng::Engine& GetEngine() { return m_engine; }
	eng::Scene& GetScene() { return m_engine.GetScene(); }
	eng::Input& GetInput() { return m_engine.GetInput(); }
	eng::Time& GetTime() { return m_engine.GetTime(); }

	float GetFrameSeconds() const { return m_frameSeconds; }
	void SetFrameSeconds(float frameSeconds) { m_frameSeconds = frameSeconds; }

	/// Runs that many frames.
	void Step(int frames = 1);
	/// Runs the frames that make up seconds of unscaled time (rounded up).
	void Simulate(float seconds);

	/// Device input, seen by the game from the next frame on.
	void Press(eng::EKey key) { GetInput().FeedKey(key, true); }
	void Release(eng::EKey key) { GetInput().FeedKey(key, false); }
	/// A press and a release before the next frame.
	void Tap(eng::EKey key);
	void MoveMouse(eng::Vec2 delta) { GetInput().FeedMouseMotion(delta); }

private:
	eng::Engine m_engine;
	float m_frameSeconds;
};

} // namespace support
