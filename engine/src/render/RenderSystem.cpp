/*
 * Turns the scene into one RenderFrame and hands it to the installed backend. EndFrame lays out
 * the UI, then, if a backend exists, resets the frame, gathers the scene into it, appends the UI
 * draw list and renders. Gather reads the camera first because particle and line quads are turned
 * towards the view it stores. The backend pointer is shared by every RenderSystem and is not
 * owned, so it must be replaced or cleared before the backend is destroyed.
 */
#include "eng/RenderSystem.h"

#include "render/RenderFrame.h"

#include "eng/Camera.h"
#include "eng/Light.h"
#include "eng/LineRenderer.h"
#include "eng/MeshRenderer.h"
#include "eng/ParticleSystem.h"
#include "eng/RigidBody.h"
#include "eng/Screen.h"
#include "eng/UiSystem.h"

namespace eng
{

namespace
{

RenderBackend* s_backend = nullptr;

const Material& DefaultMaterial()
{
	static const Material material;
	return material;
}

// Takes right and up as half extents, so the quad is twice as wide and high as they are long. It
// is split along the a-c diagonal into two triangles, and a solid quad gets zero uv at each
// corner.
void AddQuad(std::vector<RenderFrame::QuadVertex>& out, Vec3 centre, Vec3 right, Vec3 up, Color color, bool round)
{
	const Vec2 uv = round ? Vec2{1, 1} : Vec2{};
	const RenderFrame::QuadVertex a{centre - right - up, color, {-uv.x, -uv.y}};
	const RenderFrame::QuadVertex b{centre + right - up, color, {uv.x, -uv.y}};
	const RenderFrame::QuadVertex c{centre + right + up, color, {uv.x, uv.y}};
	const RenderFrame::QuadVertex d{centre - right + up, color, {-uv.x, uv.y}};
	out.insert(out.end(), {a, b, c, a, c, d});
}

struct Pose
{
	Vec3 position;
	Quat rotation;
};

// Physics runs at its own fixed rate; drawing a body where the last step left
// it makes motion stutter whenever frames and steps beat against each other.
// A mesh on or under a rigid body is drawn at the body's pose between its last
// two steps, keeping its own offset from the body.
Pose InterpolatedPose(const SceneObject& object)
{
	const RigidBody* body = object.GetComponentInParent<RigidBody>();
	if (body == nullptr)
		return {object.GetPosition(), object.GetRotation()};
	const SceneObject& bodyObject = body->GetSceneObject();
	const Quat toBody = bodyObject.GetRotation().Inverse();
	// Takes the mesh's place relative to the body at the last step, then puts it back on the
	// interpolated pose. With the body at x 10, the mesh at 11 and the interpolated body at 9.5,
	// the mesh is drawn at 10.5.
	const Vec3 offset = toBody * (object.GetPosition() - bodyObject.GetPosition());
	const Quat turn = toBody * object.GetRotation();
	const Quat bodyRotation = body->GetInterpolatedRotation();
	return {body->GetInterpolatedPosition() + bodyRotation * offset, bodyRotation * turn};
}

} // namespace

RenderSystem::RenderSystem(Scene& scene) : m_scene(&scene), m_frame(std::make_unique<RenderFrame>()) {}

RenderSystem::~RenderSystem() = default;

void RenderSystem::SetBackend(RenderBackend* backend) { s_backend = backend; }

RenderBackend* RenderSystem::GetBackend() { return s_backend; }

void RenderSystem::EndFrame()
{
	// Widgets that follow scene nodes must use this frame's poses, drawn or
	// not: the touch controls' hit areas are where the player sees them.
	UiSystem* ui = m_scene->GetSystem<UiSystem>();
	if (ui != nullptr)
		ui->Layout(Screen::GetSize());
	// Headless runs draw nothing, so they gather nothing: the draw lists of a
	// crowd of fighters cost a quarter of a headless match.
	if (s_backend == nullptr)
		return;
	RenderFrame& frame = *m_frame;
	// Starting empty also drops the last frame's mesh references, so a mesh that nothing else
	// holds can expire before the backend looks for unused ones.
	frame = RenderFrame{};
	Gather(frame);
	if (ui != nullptr)
		ui->BuildDrawList(frame.ui);
	s_backend->Render(frame);
}

void RenderSystem::Gather(RenderFrame& frame) const
{
	const Vec2 screen = Screen::GetSize();
	const Camera* camera = Camera::GetMain(*m_scene);
	if (camera != nullptr)
	{
		frame.hasCamera = true;
		frame.view = camera->GetViewMatrix();
		// The floor of one pixel avoids dividing by zero when the screen has no height.
		frame.projection = camera->GetProjectionMatrix(screen.x / std::max(screen.y, 1.0f));
		frame.cameraPosition = camera->GetViewPosition();
		frame.cameraRotation = camera->GetViewRotation();
		frame.fieldOfView = camera->fieldOfView;
	}

	// The first enabled Environment wins; without one, a default-built one supplies the values.
	Environment defaults;
	const Environment* env = &defaults;
	for (const Environment* candidate : m_scene->FindComponents<Environment>())
		if (candidate->enabled)
		{
			env = candidate;
			break;
		}
	frame.skyTop = env->skyTopColor;
	frame.skyHorizon = env->skyHorizonColor;
	frame.ground = env->groundColor;
	frame.ambient = env->ambientIntensity;
	frame.fog = env->fog;
	frame.fogStart = env->fogStart;
	frame.fogEnd = env->fogEnd;

	// Overrides the frame's white, shadow-casting default, so a scene without an enabled light has
	// a black sun and no shadows. The first enabled light replaces these.
	frame.sunColor = {0, 0, 0, 1};
	frame.sunShadows = false;
	for (const Light* light : m_scene->FindComponents<Light>())
		if (light->enabled)
		{
			frame.sunDirection = light->GetSceneObject().Forward();
			frame.sunColor = {light->color.r * light->intensity, light->color.g * light->intensity,
			                  light->color.b * light->intensity, 1.0f};
			frame.sunShadows = light->castShadows;
			frame.shadowRange = light->shadowRange;
			break;
		}

	for (const MeshRenderer* renderer : m_scene->FindComponents<MeshRenderer>())
	{
		if (!renderer->enabled || renderer->shapes.empty())
			continue;
		const SceneObject& object = renderer->GetSceneObject();
		RenderFrame::MeshItem item;
		item.mesh = renderer->GetMesh();
		const Vec3 scale = object.GetLossyScale();
		const Pose pose = InterpolatedPose(object);
		item.model = Mat4::FromPose(pose.position, pose.rotation, scale);
		const auto inverse = [](float s) { return std::abs(s) > 1e-8f ? 1.0f / s : 0.0f; };
		// For a rotation times a scale, the inverse transpose is the same rotation with each scale
		// inverted. A shape stretched by 2 along x has its normals scaled by 0.5 there, which
		// keeps them perpendicular to the surface. A flattened axis gets 0 instead of infinity.
		item.normalMatrix = Mat4::FromPose({}, pose.rotation, {inverse(scale.x), inverse(scale.y), inverse(scale.z)});
		item.material = renderer->material != nullptr ? *renderer->material : DefaultMaterial();
		item.castShadows = renderer->castShadows;
		frame.meshes.push_back(std::move(item));
	}

	const Quat viewRotation = frame.cameraRotation;
	const Vec3 right = viewRotation * Vec3::Right();
	const Vec3 up = viewRotation * Vec3::Up();
	for (const ParticleSystem* effect : m_scene->FindComponents<ParticleSystem>())
	{
		if (!effect->enabled)
			continue;
		auto& out = effect->additive ? frame.additive : frame.blended;
		const SceneObject& object = effect->GetSceneObject();
		for (const Particle& p : effect->GetParticles())
		{
			// Local-space particles are placed by the object's current pose, so they follow it;
			// world-space ones stay where they were simulated.
			const Vec3 position = effect->worldSpace ? p.position : object.TransformPoint(p.position);
			const float half = effect->SizeOf(p) * 0.5f;
			AddQuad(out, position, right * half, up * half, effect->ColorOf(p), true);
		}
	}

	for (const LineRenderer* line : m_scene->FindComponents<LineRenderer>())
	{
		if (!line->enabled)
			continue;
		const std::vector<Vec3> points = line->GetWorldPositions();
		// Four points make three segments, or four when looped, the last one wrapping round to the
		// first point. Fewer than two are caught first, as size() - 1 on an empty list would wrap
		// to a huge count.
		const size_t segments = points.size() < 2 ? 0 : (line->loop ? points.size() : points.size() - 1);
		for (size_t i = 0; i < segments; ++i)
		{
			const Vec3 a = points[i];
			const Vec3 b = points[(i + 1) % points.size()];
			const Vec3 along = b - a;
			// The cross product is at right angles to both the segment and the line from its
			// midpoint to the camera, so the strip's flat side turns to the viewer.
			const Vec3 side = Cross(along, frame.cameraPosition - (a + b) * 0.5f).Normalized() * (line->width * 0.5f);
			AddQuad(frame.blended, (a + b) * 0.5f, along * 0.5f, side, line->color, false);
		}
	}
}

} // namespace eng
