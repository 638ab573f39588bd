/*
 * Draws a RenderFrame with OpenGL: shadow casters into a depth map, then sky, meshes and quads
 * into an offscreen target, which is copied to the window before ImGui draws the UI on top. Render
 * sizes the targets and drops dead meshes before the passes run, and both mesh passes get their
 * buffers through Upload. GPU meshes are cached by address and uniform locations by program and
 * name. A GL context must be current from construction through destruction.
 */
#include "render/gl/GlRenderer.h"

#include "render/gl/GlShaders.h"

#include "eng/Quality.h"

#include <imgui/backends/imgui_impl_opengl3.h>
#include <imgui/imgui.h>

#include <algorithm>
#include <cfloat>
#include <cstdio>
#include <filesystem>

namespace eng::gl
{

namespace
{

// Large enough that text stays crisp when scaled up on big screens.
constexpr float cFontPixels = 48.0f;
constexpr const char* cFontFiles[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
};

// The matrix goes up untransposed, so GL reads its data column by column.
void SetMatrix(GLint location, const Mat4& m) { glUniformMatrix4fv(location, 1, GL_FALSE, m.m.data()); }
void SetVec3(GLint location, Vec3 v) { glUniform3f(location, v.x, v.y, v.z); }
void SetRgb(GLint location, Color c) { glUniform3f(location, c.r, c.g, c.b); }

ImU32 ToImGui(Color c)
{
	return ImGui::ColorConvertFloat4ToU32(ImVec4(Clamp01(c.r), Clamp01(c.g), Clamp01(c.b), Clamp01(c.a)));
}

} // namespace

GlRenderer::GlRenderer(std::function<Vec2()> drawableSize) : m_drawableSize(std::move(drawableSize))
{
	m_meshProgram = BuildProgram(cMeshVertex, cMeshFragment, m_error);
	m_depthProgram = BuildProgram(cDepthVertex, cDepthFragment, m_error);
	m_skyProgram = BuildProgram(cSkyVertex, cSkyFragment, m_error);
	m_quadProgram = BuildProgram(cQuadVertex, cQuadFragment, m_error);
	// A core profile context needs a vertex array bound even for a draw that reads no attributes,
	// as the sky does.
	glGenVertexArrays(1, &m_emptyVao);

	glGenVertexArrays(1, &m_quadVao);
	glGenBuffers(1, &m_quadVbo);
	glBindVertexArray(m_quadVao);
	// Each attribute pointer below records the buffer bound at that moment, so this bind must come
	// first. DrawQuads can then refill the same buffer without describing the layout again.
	glBindBuffer(GL_ARRAY_BUFFER, m_quadVbo);
	using V = RenderFrame::QuadVertex;
	glEnableVertexAttribArray(0);
	glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(V), reinterpret_cast<void*>(offsetof(V, position)));
	glEnableVertexAttribArray(1);
	glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(V), reinterpret_cast<void*>(offsetof(V, color)));
	glEnableVertexAttribArray(2);
	glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(V), reinterpret_cast<void*>(offsetof(V, uv)));
	glBindVertexArray(0);

	IMGUI_CHECKVERSION();
	ImGui::CreateContext();
	ImGuiIO& io = ImGui::GetIO();
	// Null names stop ImGui from writing its settings and log files to the working directory.
	io.IniFilename = nullptr;
	io.LogFilename = nullptr;
	// The first font that exists wins. Existence is tested beforehand because ImGui may assert on
	// a file it cannot open.
	for (const char* file : cFontFiles)
		if (m_font == nullptr && std::filesystem::exists(file))
			m_font = io.Fonts->AddFontFromFileTTF(file, cFontPixels);
	if (m_font == nullptr)
	{
		std::fprintf(stderr, "render: no TrueType font found, using the built-in one\n");
		m_font = io.Fonts->AddFontDefault();
	}
	// Needs the ImGui context made above. The result is kept because the destructor may shut this
	// backend down only if it started.
	m_imgui = ImGui_ImplOpenGL3_Init("#version 330");
}

GlRenderer::~GlRenderer()
{
	// The backend keeps its state inside the ImGui context, so it goes first.
	if (m_imgui)
		ImGui_ImplOpenGL3_Shutdown();
	ImGui::DestroyContext();
	for (auto& [key, mesh] : m_meshes)
	{
		glDeleteVertexArrays(1, &mesh.vao);
		glDeleteBuffers(1, &mesh.vbo);
		glDeleteBuffers(1, &mesh.ibo);
	}
	glDeleteVertexArrays(1, &m_emptyVao);
	glDeleteVertexArrays(1, &m_quadVao);
	glDeleteBuffers(1, &m_quadVbo);
	// The shadow and scene targets are made on the first Render; before that their names are 0,
	// which GL ignores on delete.
	glDeleteFramebuffers(1, &m_shadowFbo);
	glDeleteTextures(1, &m_shadowTexture);
	glDeleteFramebuffers(1, &m_sceneFbo);
	glDeleteRenderbuffers(1, &m_sceneColor);
	glDeleteRenderbuffers(1, &m_sceneDepth);
	for (GLuint program : {m_meshProgram, m_depthProgram, m_skyProgram, m_quadProgram})
		glDeleteProgram(program);
}

// The constructor carries on after a failed program or ImGui start, so ask this before the first
// Render.
bool GlRenderer::IsReady(std::string& outError) const
{
	outError = m_error;
	return m_meshProgram != 0 && m_depthProgram != 0 && m_skyProgram != 0 && m_quadProgram != 0 && m_imgui;
}

// Looks a location up once for each program and name. A name the program lacks is cached as -1,
// which GL ignores when the uniform is set.
GLint GlRenderer::Uniform(GLuint program, const char* name)
{
	const auto key = std::make_pair(program, std::string(name));
	const auto it = m_uniforms.find(key);
	if (it != m_uniforms.end())
		return it->second;
	return m_uniforms[key] = glGetUniformLocation(program, name);
}

// Returns the cached buffers while the mesh that filled them is alive, and otherwise fills new or
// reused ones. Contents are not compared, so a changed shape must arrive as a new MeshData, as
// MeshRenderer::GetMesh provides.
const GlRenderer::GpuMesh& GlRenderer::Upload(const std::shared_ptr<const MeshData>& mesh)
{
	auto it = m_meshes.find(mesh.get());
	if (it != m_meshes.end() && !it->second.source.expired())
		return it->second;
	GpuMesh gpu;
	if (it != m_meshes.end())
		gpu = it->second; // a new mesh at a freed address: reuse its buffers
	else
	{
		glGenVertexArrays(1, &gpu.vao);
		glGenBuffers(1, &gpu.vbo);
		glGenBuffers(1, &gpu.ibo);
	}
	// A weak reference: the cache does not keep the mesh alive, and its expiry marks the entry as
	// stale.
	gpu.source = mesh;
	gpu.count = static_cast<GLsizei>(mesh->indices.size());
	glBindVertexArray(gpu.vao);
	glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
	glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->vertices.size() * sizeof(MeshVertex)),
	             mesh->vertices.data(), GL_STATIC_DRAW);
	// The vertex array remembers its index buffer, so this must be bound while gpu.vao is; drawing
	// later needs the vertex array alone.
	glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ibo);
	glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->indices.size() * sizeof(uint32_t)),
	             mesh->indices.data(), GL_STATIC_DRAW);
	glEnableVertexAttribArray(0);
	glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
	                      reinterpret_cast<void*>(offsetof(MeshVertex, position)));
	glEnableVertexAttribArray(1);
	glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
	                      reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
	glEnableVertexAttribArray(2);
	glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
	                      reinterpret_cast<void*>(offsetof(MeshVertex, color)));
	glBindVertexArray(0);
	return m_meshes[mesh.get()] = gpu;
}

// Frees the buffers of meshes nobody holds any more. Runs once a frame, and erase hands back the
// next entry so the walk can go on.
void GlRenderer::ReleaseUnusedMeshes()
{
	for (auto it = m_meshes.begin(); it != m_meshes.end();)
	{
		if (!it->second.source.expired())
		{
			++it;
			continue;
		}
		glDeleteVertexArrays(1, &it->second.vao);
		glDeleteBuffers(1, &it->second.vbo);
		glDeleteBuffers(1, &it->second.ibo);
		it = m_meshes.erase(it);
	}
}

// Rebuilds the scene target when the size or sample count changes and the shadow map when its size
// does, so a new quality level takes effect on the next Render. Object names are made once and
// given new storage afterwards.
void GlRenderer::EnsureTargets(int width, int height)
{
	const QualityPreset& preset = Quality::Current();
	GLint maxSamples = 1;
	glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
	// A preset asking for 8 samples on a driver that allows 4 gets 4.
	const int samples = std::clamp(preset.msaaSamples, 1, std::max(maxSamples, 1));
	if (width != m_targetWidth || height != m_targetHeight || samples != m_targetSamples)
	{
		if (m_sceneFbo == 0)
		{
			glGenFramebuffers(1, &m_sceneFbo);
			glGenRenderbuffers(1, &m_sceneColor);
			glGenRenderbuffers(1, &m_sceneDepth);
		}
		glBindRenderbuffer(GL_RENDERBUFFER, m_sceneColor);
		// Zero asks for plain storage; a request for 1 may be rounded up to a multisampled format.
		// Colour and depth must use the same count or the framebuffer is incomplete.
		glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, GL_RGBA8, width, height);
		glBindRenderbuffer(GL_RENDERBUFFER, m_sceneDepth);
		glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, GL_DEPTH_COMPONENT24, width,
		                                 height);
		glBindFramebuffer(GL_FRAMEBUFFER, m_sceneFbo);
		glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_sceneColor);
		glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_sceneDepth);
		m_targetWidth = width;
		m_targetHeight = height;
		m_targetSamples = samples;
	}
	if (preset.shadowMapSize != m_shadowSize && preset.shadowMapSize > 0)
	{
		if (m_shadowFbo == 0)
		{
			glGenFramebuffers(1, &m_shadowFbo);
			glGenTextures(1, &m_shadowTexture);
		}
		glBindTexture(GL_TEXTURE_2D, m_shadowTexture);
		glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, preset.shadowMapSize, preset.shadowMapSize, 0,
		             GL_DEPTH_COMPONENT, GL_FLOAT, nullptr);
		glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
		glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
		glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
		glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
		// Lookups through a shadow sampler now return the result of a depth comparison instead of
		// the depth, and linear filtering can blend neighbouring results into a softer edge.
		glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
		glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
		glBindFramebuffer(GL_FRAMEBUFFER, m_shadowFbo);
		glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, m_shadowTexture, 0);
		// The map has no colour attachment, so colour drawing and reading are turned off for the
		// framebuffer to count as complete.
		glDrawBuffer(GL_NONE);
		glReadBuffer(GL_NONE);
		m_shadowSize = preset.shadowMapSize;
	}
}

// Builds the light's view and projection around a point ahead of the camera. Relies on
// m_shadowSize being current, so EnsureTargets has to run earlier in the frame.
Mat4 GlRenderer::ShadowMatrix(const RenderFrame& frame) const
{
	const Vec3 sun = frame.sunDirection.Normalized();
	// A sun pointing almost straight up or down would be parallel to the usual up vector and leave
	// the rotation undefined.
	const Vec3 up = std::abs(sun.y) > 0.99f ? Vec3::Forward() : Vec3::Up();
	const Quat rotation = Quat::LookRotation(sun, up);
	const float range = std::max(frame.shadowRange, 1.0f);
	// Centres the map in front of the camera, where more of it is in view: a range of 18 puts the
	// focus 10.8 units ahead.
	Vec3 focus = frame.cameraPosition + frame.cameraRotation * Vec3::Forward() * (range * 0.6f);
	// Snap the focus to whole shadow texels so shadows do not crawl as the camera moves.
	const float texel = 2.0f * range / static_cast<float>(std::max(m_shadowSize, 1));
	// Snapping is done along the light's own x and y, the axes of the map. Range 18 on a 2048 map
	// gives 36 / 2048, about 0.018 units a texel. Depth is left alone, since moving along the
	// light does not shift texels.
	Vec3 local = rotation.Inverse() * focus;
	local.x = std::floor(local.x / texel) * texel;
	local.y = std::floor(local.y / texel) * texel;
	focus = rotation * local;
	const float distance = 100.0f;
	return Mat4::Orthographic(range, range, 1.0f, 2.0f * distance) *
	       Mat4::InverseOfPose(focus - sun * distance, rotation);
}

void GlRenderer::DrawShadows(const RenderFrame& frame, const Mat4& lightViewProjection)
{
	glBindFramebuffer(GL_FRAMEBUFFER, m_shadowFbo);
	// The viewport now matches the map, so Render sets it back for the scene pass.
	glViewport(0, 0, m_shadowSize, m_shadowSize);
	glClear(GL_DEPTH_BUFFER_BIT);
	glUseProgram(m_depthProgram);
	SetMatrix(Uniform(m_depthProgram, "uLightViewProjection"), lightViewProjection);
	// Back faces into the map: thin lit faces do not shadow themselves.
	glCullFace(GL_FRONT);
	for (const auto& item : frame.meshes)
	{
		if (!item.castShadows)
			continue;
		const GpuMesh& mesh = Upload(item.mesh);
		SetMatrix(Uniform(m_depthProgram, "uModel"), item.model);
		glBindVertexArray(mesh.vao);
		glDrawElements(GL_TRIANGLES, mesh.count, GL_UNSIGNED_INT, nullptr);
	}
	glCullFace(GL_BACK);
}

void GlRenderer::DrawSky(const RenderFrame& frame, float aspect)
{
	glUseProgram(m_skyProgram);
	// Half the view's height at unit distance; the width follows from the aspect. A 60 degree
	// field gives 0.577, and at 16:9 about 1.026 across.
	const float tanHalf = std::tan(frame.fieldOfView * cDegToRad * 0.5f);
	SetVec3(Uniform(m_skyProgram, "uRight"), frame.cameraRotation * Vec3::Right());
	SetVec3(Uniform(m_skyProgram, "uUp"), frame.cameraRotation * Vec3::Up());
	SetVec3(Uniform(m_skyProgram, "uForward"), frame.cameraRotation * Vec3::Forward());
	glUniform2f(Uniform(m_skyProgram, "uTanHalf"), tanHalf * aspect, tanHalf);
	SetRgb(Uniform(m_skyProgram, "uTop"), frame.skyTop);
	SetRgb(Uniform(m_skyProgram, "uHorizon"), frame.skyHorizon);
	SetRgb(Uniform(m_skyProgram, "uGround"), frame.ground);
	SetVec3(Uniform(m_skyProgram, "uSunDirection"), frame.sunDirection);
	SetRgb(Uniform(m_skyProgram, "uSunColor"), frame.sunColor);
	// The sky leaves the cleared depth untouched, so the meshes drawn next are not hidden by it.
	glDepthMask(GL_FALSE);
	glBindVertexArray(m_emptyVao);
	// No vertex buffer is bound, so the vertex shader has to work out the three corners itself.
	glDrawArrays(GL_TRIANGLES, 0, 3);
	glDepthMask(GL_TRUE);
}

void GlRenderer::DrawMeshes(const RenderFrame& frame, const Mat4& viewProjection, const Mat4& lightViewProjection)
{
	const GLuint p = m_meshProgram;
	glUseProgram(p);
	SetMatrix(Uniform(p, "uViewProjection"), viewProjection);
	SetMatrix(Uniform(p, "uLightViewProjection"), lightViewProjection);
	SetVec3(Uniform(p, "uSunDirection"), frame.sunDirection.Normalized());
	SetRgb(Uniform(p, "uSunColor"), frame.sunColor);
	SetRgb(Uniform(p, "uSkyColor"), frame.skyTop);
	SetRgb(Uniform(p, "uGroundColor"), frame.ground);
	glUniform1f(Uniform(p, "uAmbient"), frame.ambient);
	SetVec3(Uniform(p, "uCameraPosition"), frame.cameraPosition);
	SetRgb(Uniform(p, "uFogColor"), frame.skyHorizon);
	glUniform2f(Uniform(p, "uFogRange"), frame.fogStart, frame.fogEnd);
	glUniform1i(Uniform(p, "uFog"), frame.fog ? 1 : 0);
	// Must agree with the test in Render: without shadows the light matrix is an identity and the
	// map may be stale or not yet made, so the shader is told through uShadows.
	const bool shadows = frame.sunShadows && m_shadowSize > 0;
	glUniform1i(Uniform(p, "uShadows"), shadows ? 1 : 0);
	glUniform1f(Uniform(p, "uShadowTexel"), 1.0f / static_cast<float>(std::max(m_shadowSize, 1)));
	glActiveTexture(GL_TEXTURE0);
	glBindTexture(GL_TEXTURE_2D, m_shadowTexture);
	// A sampler takes the number of its texture unit, here 0 to match GL_TEXTURE0 above.
	glUniform1i(Uniform(p, "uShadowMap"), 0);
	for (const auto& item : frame.meshes)
	{
		// Shadow casters were already uploaded by the depth pass when it ran, so this finds them
		// in the cache; other meshes are uploaded here.
		const GpuMesh& mesh = Upload(item.mesh);
		const Material& m = item.material;
		SetMatrix(Uniform(p, "uModel"), item.model);
		SetMatrix(Uniform(p, "uNormalMatrix"), item.normalMatrix);
		glUniform4f(Uniform(p, "uMaterialColor"), m.color.r, m.color.g, m.color.b, m.color.a);
		glUniform1i(Uniform(p, "uPattern"), static_cast<int>(m.pattern));
		glUniform4f(Uniform(p, "uPatternColor"), m.patternColor.r, m.patternColor.g, m.patternColor.b, 1.0f);
		glUniform1f(Uniform(p, "uPatternScale"), m.patternScale);
		glUniform1f(Uniform(p, "uSmoothness"), Clamp01(m.smoothness));
		SetRgb(Uniform(p, "uEmission"), m.emission);
		glUniform1i(Uniform(p, "uUnlit"), m.unlit ? 1 : 0);
		glBindVertexArray(mesh.vao);
		glDrawElements(GL_TRIANGLES, mesh.count, GL_UNSIGNED_INT, nullptr);
	}
}

void GlRenderer::DrawQuads(const std::vector<RenderFrame::QuadVertex>& vertices, const Mat4& viewProjection,
                           bool additive)
{
	if (vertices.empty())
		return;
	glUseProgram(m_quadProgram);
	SetMatrix(Uniform(m_quadProgram, "uViewProjection"), viewProjection);
	glBindVertexArray(m_quadVao);
	glBindBuffer(GL_ARRAY_BUFFER, m_quadVbo);
	// Both quad lists share this buffer. Giving it new storage on each call lets the driver keep
	// the earlier data until the draw that uses it has finished.
	glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(RenderFrame::QuadVertex)),
	             vertices.data(), GL_STREAM_DRAW);
	glEnable(GL_BLEND);
	// Additive quads add their colour, weighted by alpha, to what is there, so their order does
	// not matter. Blended ones cover what is behind them and are drawn in list order, unsorted.
	glBlendFunc(GL_SRC_ALPHA, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
	// Depth is still tested, so meshes hide quads, but not written, so a near quad does not cut
	// holes in those drawn after it.
	glDepthMask(GL_FALSE);
	glDisable(GL_CULL_FACE);
	glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
	glEnable(GL_CULL_FACE);
	// Writes must be back on before the next frame, because clearing the depth buffer obeys this
	// mask.
	glDepthMask(GL_TRUE);
	glDisable(GL_BLEND);
}

void GlRenderer::DrawUi(const RenderFrame& frame, Vec2 size)
{
	ImGuiIO& io = ImGui::GetIO();
	io.DisplaySize = ImVec2(size.x, size.y);
	// ImGui expects a positive time step; a fixed one will do, as nothing here is animated by
	// ImGui.
	io.DeltaTime = 1.0f / 60.0f;
	ImGui_ImplOpenGL3_NewFrame();
	ImGui::NewFrame();
	// This list needs no ImGui window, so the commands can be drawn straight in screen pixels.
	ImDrawList* draw = ImGui::GetBackgroundDrawList();
	// The UI works with y up from the bottom; ImGui with y down from the top.
	const auto flip = [&](Vec2 p) { return ImVec2(p.x, size.y - p.y); };
	for (const UiDrawCommand& c : frame.ui)
	{
		const ImU32 color = ToImGui(c.color);
		switch (c.kind)
		{
		case UiDrawCommand::EKind::Rect:
		{
			// Flipping y swaps top and bottom, so the upper left corner takes max.y. On a 600
			// pixel screen, a rectangle from (10, 20) to (110, 60) runs from (10, 540) to (110,
			// 580).
			const ImVec2 a = flip({c.min.x, c.max.y});
			const ImVec2 b = flip({c.max.x, c.min.y});
			// Limited to half the shorter side: a rounding of 30 on a 100 by 40 rectangle becomes
			// 20.
			const float rounding = std::min(c.rounding, std::min(b.x - a.x, b.y - a.y) * 0.5f);
			if (c.thickness > 0.0f)
				draw->AddRect(a, b, color, rounding, 0, c.thickness);
			else
				draw->AddRectFilled(a, b, color, rounding);
			break;
		}
		// A circle uses min as its centre and max.x as its radius. Here too a positive thickness
		// draws an outline and otherwise the shape is filled.
		case UiDrawCommand::EKind::Circle:
			if (c.thickness > 0.0f)
				draw->AddCircle(flip(c.min), c.max.x, color, 32, c.thickness);
			else
				draw->AddCircleFilled(flip(c.min), c.max.x, color, 32);
			break;
		case UiDrawCommand::EKind::Text:
		{
			const ImVec2 textSize = m_font->CalcTextSizeA(c.fontSize, FLT_MAX, 0.0f, c.text.c_str());
			// An align of 0 puts the text at the left edge and 1 at the right. Text 80 wide in a
			// box from 10 to 110 at 0.5 starts at 20, leaving 10 on both sides.
			const float x = Lerp(c.min.x, c.max.x - textSize.x, c.align.x);
			// Still with y up: 0 rests the text on the bottom edge and 1 hangs it from the top.
			// The top edge is worked out because ImGui places text by its upper left corner.
			const float top = Lerp(c.min.y + textSize.y, c.max.y, c.align.y);
			const ImVec2 at = flip({x, top});
			// A soft drop shadow keeps text readable over the bright sky.
			const ImU32 shadow = ToImGui({0.0f, 0.0f, 0.0f, c.color.a * 0.55f});
			const float offset = std::max(1.0f, c.fontSize * 0.06f);
			draw->AddText(m_font, c.fontSize, ImVec2(at.x + offset, at.y + offset), shadow, c.text.c_str());
			draw->AddText(m_font, c.fontSize, at, color, c.text.c_str());
			break;
		}
		}
	}
	ImGui::Render();
	ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

void GlRenderer::Render(const RenderFrame& frame)
{
	const Vec2 size = m_drawableSize();
	// At least one pixel each way, so a minimised window gives neither empty targets nor a
	// division by zero in the aspect.
	const int width = std::max(static_cast<int>(size.x), 1);
	const int height = std::max(static_cast<int>(size.y), 1);
	// Before ShadowMatrix and the shadow test, which both read the shadow size set here.
	EnsureTargets(width, height);
	ReleaseUnusedMeshes();
	const float aspect = static_cast<float>(width) / static_cast<float>(height);

	// Set afresh each frame, because the end of this function turns depth testing off and the
	// winding back for the UI.
	glEnable(GL_DEPTH_TEST);
	glDepthFunc(GL_LEQUAL);
	glEnable(GL_CULL_FACE);
	// Meshes wind counter-clockwise seen from outside in the world's frame,
	// which the mirror-free projection turns clockwise on screen.
	glFrontFace(GL_CW);
	glCullFace(GL_BACK);

	const bool shadows = frame.hasCamera && frame.sunShadows && m_shadowSize > 0;
	const Mat4 lightViewProjection = shadows ? ShadowMatrix(frame) : Mat4{};
	if (shadows)
		DrawShadows(frame, lightViewProjection);

	glBindFramebuffer(GL_FRAMEBUFFER, m_sceneFbo);
	glViewport(0, 0, width, height);
	// Without a camera this horizon colour is the whole background; otherwise the sky is drawn
	// over it.
	glClearColor(frame.skyHorizon.r, frame.skyHorizon.g, frame.skyHorizon.b, 1.0f);
	glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
	if (frame.hasCamera)
	{
		const Mat4 viewProjection = frame.projection * frame.view;
		DrawSky(frame, aspect);
		DrawMeshes(frame, viewProjection, lightViewProjection);
		// Quads come after the meshes because they test against the meshes' depth and blend with
		// their colour.
		DrawQuads(frame.blended, viewProjection, false);
		DrawQuads(frame.additive, viewProjection, true);
	}

	glBindFramebuffer(GL_READ_FRAMEBUFFER, m_sceneFbo);
	glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
	// Resolves the multisampled target into the window. GL requires source and destination
	// rectangles of equal size for that, so the target must match the drawable size.
	glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
	glBindFramebuffer(GL_FRAMEBUFFER, 0);
	glDisable(GL_DEPTH_TEST);
	glFrontFace(GL_CCW);
	// Drawn after the copy, straight to the window, so the UI covers the scene and takes no part
	// in its multisampling.
	DrawUi(frame, {static_cast<float>(width), static_cast<float>(height)});
}

// Reads the window's own framebuffer, so call it after Render and before the buffers are swapped,
// when the contents may become undefined. Returns four bytes a pixel, top row first.
std::vector<unsigned char> GlRenderer::ReadPixels(int& outWidth, int& outHeight) const
{
	const Vec2 size = m_drawableSize();
	outWidth = std::max(static_cast<int>(size.x), 1);
	outHeight = std::max(static_cast<int>(size.y), 1);
	const size_t row = static_cast<size_t>(outWidth) * 4;
	std::vector<unsigned char> pixels(row * static_cast<size_t>(outHeight));
	glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
	glPixelStorei(GL_PACK_ALIGNMENT, 1);
	glReadPixels(0, 0, outWidth, outHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
	// GL rows start at the bottom; image files start at the top.
	std::vector<unsigned char> flipped(pixels.size());
	// With three rows, output row 0 takes GL row 2, row 1 stays and row 2 takes row 0.
	for (int y = 0; y < outHeight; ++y)
		std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(row * static_cast<size_t>(outHeight - 1 - y)), row,
		            flipped.begin() + static_cast<std::ptrdiff_t>(row * static_cast<size_t>(y)));
	// Blending leaves varying alpha in the window, which would show as see-through patches in an
	// image, so each pixel is made opaque.
	for (size_t i = 3; i < flipped.size(); i += 4)
		flipped[i] = 255;
	return flipped;
}

} // namespace eng::gl
