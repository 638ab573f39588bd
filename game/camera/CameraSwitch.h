#pragma once

#include "eng/Camera.h"
#include "eng/Component.h"
#include "eng/Object.h"

namespace Rukkus
{

/// Switches the view between two cameras on the camera action's control (V,
/// or the pad's d-pad right): the player's follow camera and a free one (an
/// orbit camera around the fighter). The camera not in use has its object
/// switched off, so the other is the scene's main camera; the follow camera
/// keeps following meanwhile, so switching back finds it where it belongs.
/// The free camera sets out from where the follow camera is.
class CameraSwitch : public eng::Component
{
public:
	eng::Ref<eng::Camera> followView;
	/// Its object starts switched off in the scene data.
	eng::Ref<eng::Camera> freeView;

	void OnUpdate() override;

	/// Shows the free camera, or the follow camera again.
	void Switch();
	/// The free camera is the one in use.
	bool IsFree() const;
};

} // namespace Rukkus
