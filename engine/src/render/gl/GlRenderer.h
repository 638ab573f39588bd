#pragma once

#include "render/RenderFrame.h"

#include "eng/Math.h"
#include "eng/Matrix.h"

#include <epoxy/gl.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

struct ImFont;

namespace eng::gl
{

/// The OpenGL 3.3 renderer: sun shadow map, lit meshes with fog, sky, sprites
/// and lines, then the UI through Dear ImGui, drawn into the current context.
class GlRenderer final : public RenderBackend
{
public:
	/// drawableSize reports the framebuffer size in pixels.
	explicit GlRenderer(std::function<Vec2()> drawableSize);
	~GlRenderer() override;
	GlRenderer(const GlRenderer&) = delete;
	GlRenderer& operator=(const GlRenderer&) = delete;

	/// False (with the reason) when a program did not build.
	bool IsReady(std::string& outError) const;
	Vec2 GetScreenSize() const override { return m_drawableSize(); }
	void Render(const RenderFrame& frame) override;
	/// The default framebuffer as RGBA rows, top row first.
	std::vector<unsigned char> ReadPixels(int& outWidth, int& outHeight) const;

private:
	struct GpuMesh
	{
		std::weak_ptr<const MeshData> source;
		GLuint vao = 0;
		GLuint vbo = 0;
		GLuint ibo = 0;
		GLsizei count = 0;
	};
	const GpuMesh& Upload(const std::shared_ptr<const MeshData>& mesh);
	void ReleaseUnusedMeshes();
	void EnsureTargets(int width, int height);
	Mat4 ShadowMatrix(const RenderFrame& frame) const;
	void DrawShadows(const RenderFrame& frame, const Mat4& lightViewProjection);
	void DrawSky(const RenderFrame& frame, float aspect);
	void DrawMeshes(const RenderFrame& frame, const Mat4& viewProjection, const Mat4& lightViewProjection);
	void DrawQuads(const std::vector<RenderFrame::QuadVertex>& vertices, const Mat4& viewProjection, bool additive);
	void DrawUi(const RenderFrame& frame, Vec2 size);
	GLint Uniform(GLuint program, const char* name);

	std::function<Vec2()> m_drawableSize;
	std::string m_error;
	GLuint m_meshProgram = 0;
	GLuint m_depthProgram = 0;
	GLuint m_skyProgram = 0;
	GLuint m_quadProgram = 0;
	GLuint m_emptyVao = 0;
	GLuint m_quadVao = 0;
	GLuint m_quadVbo = 0;
	std::map<const MeshData*, GpuMesh> m_meshes;
	std::map<std::pair<GLuint, std::string>, GLint> m_uniforms;

	GLuint m_shadowFbo = 0;
	GLuint m_shadowTexture = 0;
	int m_shadowSize = 0;

	GLuint m_sceneFbo = 0;
	GLuint m_sceneColor = 0;
	GLuint m_sceneDepth = 0;
	int m_targetWidth = 0;
	int m_targetHeight = 0;
	int m_targetSamples = 0;

	ImFont* m_font = nullptr;
	bool m_imgui = false;
};

} // namespace eng::gl
