#pragma once

#include "eng/Component.h"
#include "eng/Scene.h"

#include <string>
#include <vector>

namespace coretest
{

/// Shared log of handler calls, "label:Phase" per entry.
using Log = std::vector<std::string>;

/// Component that writes each handler call to a log, so tests can compare
/// the order of phases with what the frame loop promises.
class PhaseRecorder : public eng::Component
{
public:
	PhaseRecorder(Log& log, std::string label) : m_log(&log), m_label(std::move(label)) {}

	void OnCreate() override { Write("Create"); }
	void OnStart() override { Write("Start"); }
	void OnFixedUpdate() override { Write("Fixed"); }
	void OnUpdate() override { Write("Update"); }
	void OnLateUpdate() override { Write("Late"); }
	void OnDestroy() override { Write("Destroy"); }
	void OnApplicationQuit() override { Write("Quit"); }

protected:
	void Write(const char* phase) { m_log->push_back(m_label + ":" + phase); }

private:
	Log* m_log;
	std::string m_label;
};

/// System that writes its frame-loop callbacks to the same log.
class SystemRecorder : public eng::SceneSystem
{
public:
	explicit SystemRecorder(Log& log) : m_log(&log) {}
	void PhysicsStep(float) override { m_log->push_back("sys:Step"); }
	void AfterPhysics(float) override { m_log->push_back("sys:After"); }
	void EndFrame() override { m_log->push_back("sys:End"); }
	void OnComponentDestroyed(eng::Component& component) override
	{
		if (dynamic_cast<PhaseRecorder*>(&component) != nullptr)
			m_log->push_back("sys:Dropped");
	}

private:
	Log* m_log;
};

/// Entries of log that start with prefix, in order.
inline Log Filter(const Log& log, const std::string& prefix)
{
	Log result;
	for (const std::string& entry : log)
		if (entry.rfind(prefix, 0) == 0)
			result.push_back(entry);
	return result;
}

} // namespace coretest
