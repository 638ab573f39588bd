#pragma once

#include "input/RK_Inputs.h"

#include "eng/Object.h"
#include "eng/Scene.h"
#include "eng/Template.h"

#include <memory>

namespace Rukkus
{

/// Play with the phone's controls on any machine: in every scene the player
/// fights in, the player's fighter goes into mobile mode (the touch controls
/// write its snapshot, not the keyboard, the mouse or a pad) and, unless the
/// scene has touch controls of its own, the controls template is laid over
/// it. The scene kept across loads keeps the service, so restarts and the
/// scenes loaded later get the controls too.
///
/// The fighter it looks for is the one tagged "Player" whose RK_Inputs is on
/// and not the opponent AI's (a self-playing match has no controls).
class TouchMode : public eng::SceneSystem
{
public:
	TouchMode(eng::Scene& scene, std::shared_ptr<const eng::Template> controls);

	/// Before the frame's updates, so a fighter that came this frame (spawned
	/// at the match's first frame) is never sampled from the devices.
	void AfterPhysics(float interpolationAlpha) override;

private:
	eng::Scene* m_scene;
	std::shared_ptr<const eng::Template> m_controls;
	/// The fighter last put into mobile mode, so it is set once per fighter.
	eng::Ref<RK_Inputs> m_player;
	/// The scene's own MobileRig, or the copy of the controls laid over it;
	/// none again once the scene is gone.
	eng::Ref<eng::Object> m_shown;
};

} // namespace Rukkus
