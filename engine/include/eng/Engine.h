#pragma once

#include "eng/Input.h"
#include "eng/Random.h"
#include "eng/Scene.h"
#include "eng/Time.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng
{

struct EngineSettings
{
	/// Physics step in seconds.
	float fixedDeltaTime = 0.02f;
	/// Bound on physics steps per frame.
	int maxStepsPerFrame = 8;
	uint64_t seed = 1;
	/// Folder holding scenes, templates and clips.
	std::string dataDir = "data";
};

/// The application's clocks, devices and world, and the frame loop.
///
/// One frame (RunFrame):
///   1. input latches what the devices fed since the last frame;
///   2. components added since the last frame get OnStart (one added
///      during a phase gets it before the next phase, so always before its
///      first per-frame or per-step handler);
///   3. the physics steps that are due: each runs every OnFixedUpdate, then
///      every SceneSystem::PhysicsStep (the simulation and its contact and
///      trigger events);
///   4. SceneSystem::AfterPhysics, then every OnUpdate, then the due timed
///      calls and sequences;
///   5. every OnLateUpdate;
///   6. SceneSystem::EndFrame (rendering, audio), then pending destruction.
class Engine
{
public:
	explicit Engine(EngineSettings settings = {});
	~Engine();
	Engine(const Engine&) = delete;
	Engine& operator=(const Engine&) = delete;

	/// The engine that was created last and is still alive.
	static Engine& Current();
	static bool HasCurrent();

	const EngineSettings& GetSettings() const { return m_settings; }
	Time& GetTime() { return m_time; }
	Input& GetInput() { return m_input; }
	Random& GetRandom() { return m_random; }
	Scene& GetScene() { return *m_scene; }
	/// Scaled game seconds since start in double precision: timed calls and
	/// sequences are due against it, so sums of frame times do not drift.
	double GetPreciseTime() const { return m_preciseTime; }
	/// Unscaled seconds since start in double precision, the sum of every
	/// frame's duration: input scripts and recordings are timed against it.
	double GetPreciseUnscaledTime() const { return m_preciseUnscaledTime; }

	/// Runs for the current scene now and for every scene built later (the
	/// scene itself is kept; its objects are cleared on load): adds systems.
	void AddSystemSetup(std::function<void(Scene&)> setup);

	/// Advances the game by one frame of frameSeconds unscaled seconds.
	/// While the physics-step handlers run, Time::deltaTime reads the step.
	void RunFrame(float frameSeconds);

	/// Calls OnApplicationQuit on every live component, once.
	void Quit();
	bool IsQuitting() const { return m_quitting; }

private:
	EngineSettings m_settings;
	Time m_time;
	Input m_input;
	Random m_random;
	std::unique_ptr<Scene> m_scene;
	std::vector<std::function<void(Scene&)>> m_systemSetups;
	/// Scaled seconds not yet simulated; double so long runs do not drift.
	double m_accumulator = 0.0;
	double m_preciseTime = 0.0;
	double m_preciseFixedTime = 0.0;
	double m_preciseUnscaledTime = 0.0;
	bool m_quitting = false;
};

} // namespace eng
