/*
 * Moves its object a part of the way each frame toward a target near its rest position, offset
 * along the camera's right and up axes by where the pointer is on the screen. OnStart supplies the
 * rest and the pointer's starting place that OnUpdate measures from.
 */
#include "menus/PointerGaze.h"

#include "control/RK_Controller.h"

#include "eng/Camera.h"
#include "eng/ComponentRegistry.h"
#include "eng/Engine.h"
#include "eng/Input.h"
#include "eng/Screen.h"

#include <algorithm>

namespace Rukkus
{

void PointerGaze::OnStart()
{
	m_rest = GetSceneObject().GetPosition();
	m_pointerAtStart = GetScene().GetEngine().GetInput().GetMousePosition();
	if (RK_Controller* controller = fighter.Get(); controller != nullptr && controller->headTrackContainer != nullptr)
		controller->headTrackContainer->push_back(&GetSceneObject());
}

void PointerGaze::OnUpdate()
{
	eng::Engine& engine = GetScene().GetEngine();
	const eng::Vec2 pointer = engine.GetInput().GetMousePosition();
	m_pointerMoved = m_pointerMoved || !(pointer - m_pointerAtStart).IsZero();
	const eng::Camera* camera = eng::Camera::GetMain(GetScene());
	const eng::Vec2 screen = eng::Screen::GetSize();
	if (!m_pointerMoved || camera == nullptr || screen.x <= 0.0f || screen.y <= 0.0f)
		return;
	// -1 to 1 across the screen, so the point swings within reach of its rest
	// in the plane the camera looks through.
	const float across = std::clamp(pointer.x / screen.x * 2.0f - 1.0f, -1.0f, 1.0f);
	// A pointer at 0.75 of the screen height gives 0.75 * 2 - 1 = 0.5, so 0.4 m above the rest
	// with a reach of 0.8.
	const float up = std::clamp(pointer.y / screen.y * 2.0f - 1.0f, -1.0f, 1.0f);
	const eng::SceneObject& view = camera->GetSceneObject();
	const eng::Vec3 target = m_rest + view.Right() * (across * reach.x) + view.Up() * (up * reach.y);
	// At 5 per second a 0.02 s frame covers a tenth of the remaining distance. The cap keeps
	// frames longer than 0.2 s from overshooting the target.
	const float follow = std::min(1.0f, followRate * engine.GetTime().deltaTime);
	eng::SceneObject& point = GetSceneObject();
	point.SetPosition(point.GetPosition() + (target - point.GetPosition()) * follow);
}

void PointerGaze::Register(eng::ComponentRegistry& registry)
{
	registry.Register<PointerGaze>("PointerGaze")
	    .Field("fighter", &PointerGaze::fighter)
	    .Field("reach", &PointerGaze::reach)
	    .Field("followRate", &PointerGaze::followRate);
}

} // namespace Rukkus
