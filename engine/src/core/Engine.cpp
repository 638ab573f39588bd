#include "eng/Engine.h"

#include "Scheduler.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace eng
{

namespace
{

// Weight of the newest frame in the smoothed frame duration.
constexpr float cSmoothing = 0.2f;
// A step is due when the accumulator is within this fraction of a full step,
// so that sums of frame times that should make whole steps do.
constexpr double cStepTolerance = 1e-6;

/// Calls every system of the scene. A system may be added during the calls
/// (a button's click starts the scene's first tween, which adds the tween
/// system): the list grows under the loop without invalidating it, and the new
/// system takes its first call in the next pass.
template <class Call> void ForEachSystem(const Scene& scene, Call call)
{
	const size_t count = scene.GetSystems().size();
	for (size_t i = 0; i < count; ++i)
		call(*scene.GetSystems()[i]);
}

std::vector<Engine*>& LiveEngines()
{
	static std::vector<Engine*> engines;
	return engines;
}

} // namespace

Engine::Engine(EngineSettings settings) : m_settings(std::move(settings)), m_random(m_settings.seed)
{
	m_time.fixedDeltaTime = m_settings.fixedDeltaTime;
	m_time.maxStepsPerFrame = m_settings.maxStepsPerFrame;
	m_scene = std::make_unique<Scene>(*this);
	LiveEngines().push_back(this);
}

Engine::~Engine()
{
	// The scene's handlers may still ask for Engine::Current().
	m_scene.reset();
	std::erase(LiveEngines(), this);
}

Engine& Engine::Current()
{
	assert(HasCurrent());
	return *LiveEngines().back();
}

bool Engine::HasCurrent() { return !LiveEngines().empty(); }

void Engine::AddSystemSetup(std::function<void(Scene&)> setup)
{
	if (!setup)
		return;
	setup(*m_scene);
	m_systemSetups.push_back(std::move(setup));
}

void Engine::RunFrame(float frameSeconds)
{
	Scene& scene = *m_scene;
	frameSeconds = std::max(frameSeconds, 0.0f);

	m_input.BeginFrame();

	const float scale = std::max(m_time.timeScale, 0.0f);
	const float frameDelta = frameSeconds * scale;
	m_time.unscaledDeltaTime = frameSeconds;
	m_time.deltaTime = frameDelta;
	m_time.smoothDeltaTime = m_time.frameCount == 0
	                             ? frameDelta
	                             : m_time.smoothDeltaTime + (frameDelta - m_time.smoothDeltaTime) * cSmoothing;
	m_preciseTime += frameDelta;
	m_preciseUnscaledTime += frameSeconds;
	m_time.time = static_cast<float>(m_preciseTime);
	m_time.unscaledTime = static_cast<float>(m_preciseUnscaledTime);

	struct FrameScope
	{
		Scene& scene;
		explicit FrameScope(Scene& s) : scene(s) { scene.m_frameRunning = true; }
		~FrameScope() { scene.m_frameRunning = false; }
	};
	{
		FrameScope frame(scene);
		scene.FlushStarts();

		const double step = std::max(m_time.fixedDeltaTime, 1e-6f);
		m_accumulator += frameDelta;
		int steps = 0;
		while (m_accumulator + step * cStepTolerance >= step && steps < m_time.maxStepsPerFrame)
		{
			m_time.inFixedStep = true;
			m_time.deltaTime = m_time.fixedDeltaTime;
			m_preciseFixedTime += m_time.fixedDeltaTime;
			m_time.fixedTime = static_cast<float>(m_preciseFixedTime);
			m_time.time = m_time.fixedTime;
			scene.FlushStarts();
			scene.ForEachActiveComponent(cFixedUpdatePhase, [](Component& component) { component.OnFixedUpdate(); });
			ForEachSystem(scene, [&](SceneSystem& system) { system.PhysicsStep(m_time.fixedDeltaTime); });
			m_time.inFixedStep = false;
			m_time.deltaTime = frameDelta;
			m_time.time = static_cast<float>(m_preciseTime);
			++m_time.fixedStepCount;
			m_accumulator = std::max(m_accumulator - step, 0.0);
			++steps;
		}
		// A long stall drops the steps beyond the bound instead of piling them up.
		if (m_accumulator >= step)
			m_accumulator = std::fmod(m_accumulator, step);

		const float alpha = static_cast<float>(m_accumulator / step);
		ForEachSystem(scene, [&](SceneSystem& system) { system.AfterPhysics(alpha); });

		scene.FlushStarts();
		scene.ForEachActiveComponent(cUpdatePhase, [](Component& component) { component.OnUpdate(); });
		{
			Scene::BusyScope busy(scene);
			scene.GetScheduler().Run(m_preciseTime);
		}

		scene.FlushStarts();
		scene.ForEachActiveComponent(cLateUpdatePhase, [](Component& component) { component.OnLateUpdate(); });

		ForEachSystem(scene, [](SceneSystem& system) { system.EndFrame(); });
	}
	scene.FlushDestroyed();
	++m_time.frameCount;
}

void Engine::Quit()
{
	if (m_quitting)
		return;
	m_quitting = true;
	std::vector<Ref<Component>> live;
	m_scene->ForEachComponent([&live](Component& component) { live.emplace_back(component); }, true);
	Scene::BusyScope busy(*m_scene);
	for (const Ref<Component>& ref : live)
		if (Component* component = ref.Get())
			component->OnApplicationQuit();
}

} // namespace eng
