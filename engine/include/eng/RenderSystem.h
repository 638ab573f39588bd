#pragma once

#include "eng/Scene.h"

#include <memory>

namespace eng
{

class RenderBackend;
struct RenderFrame;

/// Gathers what the scene shows each frame (meshes, the sun, sky and fog,
/// particles, lines and the UI) and hands it to the installed backend: the
/// GL renderer in a window, or nothing at all in headless runs.
class RenderSystem : public SceneSystem
{
public:
	explicit RenderSystem(Scene& scene);
	~RenderSystem() override;

	void EndFrame() override;

	/// The backend every scene draws with; nullptr draws nothing.
	static void SetBackend(RenderBackend* backend);
	static RenderBackend* GetBackend();

private:
	void Gather(RenderFrame& frame) const;
	Scene* m_scene;
	std::unique_ptr<RenderFrame> m_frame;
};

} // namespace eng
