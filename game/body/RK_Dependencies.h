#pragma once

#include "eng/Component.h"
#include "eng/Object.h"

namespace eng
{
class ComponentRegistry;
} // namespace eng

namespace Rukkus
{

class RK_Camera;
class RK_Controller;
class RK_Dismemberment;
class RK_Health;
class RK_Inputs;
class RK_OutOfBounds;
class RK_Player;
class RK_Procedural;
class RK_Sound;
class RK_State;
class RK_Weapons;

/// The per-fighter hub through which all of one fighter's components find each
/// other. It sits on the fighter's top object; the references come from the
/// fighter template and never change at run time.
class RK_Dependencies : public eng::Component
{
public:
	/// Makes the hub known to the scene loader with the fields scene data may set.
	static void Register(eng::ComponentRegistry& registry);

	eng::Ref<RK_Inputs> inputs;
	eng::Ref<RK_Camera> playerCamera;
	eng::Ref<RK_State> state;
	eng::Ref<RK_Player> player;
	eng::Ref<RK_Controller> controller;
	eng::Ref<RK_Procedural> procedural;
	eng::Ref<RK_Health> health;
	eng::Ref<RK_Dismemberment> dismember;
	eng::Ref<RK_Weapons> weapons;
	eng::Ref<RK_OutOfBounds> outOfBound;
	eng::Ref<RK_Sound> sound;

	/// The hub of the fighter that a scene object (a body part, a held thing)
	/// belongs to: the one on the top object of its tree, or none.
	static RK_Dependencies* Of(eng::SceneObject& part);
};

} // namespace Rukkus
