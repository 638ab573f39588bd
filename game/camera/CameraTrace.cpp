/*
 * Supplies a trace column that projects a fighter's hips through the scene's main camera and tells
 * whether they land on the screen; without a camera, player or hips body it reads false.
 */
#include "camera/CameraTrace.h"

#include "body/RK_Dependencies.h"
#include "body/RK_Player.h"

#include "eng/Camera.h"
#include "eng/RigidBody.h"
#include "eng/SceneObject.h"

namespace Rukkus
{

namespace
{

bool HipsOnScreen(const RK_Dependencies& fighter)
{
	const eng::Camera* camera = eng::Camera::GetMain(fighter.GetScene());
	const RK_Player* player = fighter.player.Get();
	if (camera == nullptr || player == nullptr || player->rootPhysics == nullptr)
		return false;
	constexpr eng::Vec2 cScreen{1280.0f, 720.0f};
	const eng::Vec3 pixel = camera->WorldToScreenPoint(player->rootPhysics->GetPosition(), cScreen);
	// Depth is tested too, since a point behind the camera can still project inside the rectangle.
	return pixel.z > 0.0f && pixel.x >= 0.0f && pixel.x <= cScreen.x && pixel.y >= 0.0f && pixel.y <= cScreen.y;
}

} // namespace

const TraceTable<RK_Dependencies>& CameraTraceColumns()
{
	static const TraceTable<RK_Dependencies> table{
	    {"on_screen", [](const RK_Dependencies& fighter) { return HipsOnScreen(fighter); }},
	};
	return table;
}

} // namespace Rukkus
