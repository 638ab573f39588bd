#pragma once

#include "eng/Component.h"
#include "eng/Object.h"
#include "eng/SceneObject.h"

namespace Rukkus
{

/// The marker over the weapon an equip key would pick up: it turns to face
/// the camera every frame, so its flat shapes always read as an arrow.
class Weapon_Indicator : public eng::Component
{
public:
	/// The camera the marker faces.
	eng::Ref<eng::SceneObject> cameraToFace;

	void OnUpdate() override;
};

} // namespace Rukkus
