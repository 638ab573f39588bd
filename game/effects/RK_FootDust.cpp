#include "effects/RK_FootDust.h"

#include "body/RK_Dependencies.h"
#include "body/RK_State.h"
#include "control/RK_Controller.h"
#include "input/RK_Inputs.h"

#include "eng/ComponentRegistry.h"
#include "eng/Scene.h"
#include "eng/SceneObject.h"

namespace Rukkus
{

namespace
{

/// The puff rises from the sole, this far below the foot's centre.
constexpr float cBelowFoot = 0.4f;

} // namespace

void RK_FootDust::OnCollisionEnter(const eng::Collision& collision)
{
	const RK_Dependencies* hub = dependencies.Get();
	if (!dustParticle || hub == nullptr || hub->inputs == nullptr || hub->controller == nullptr ||
	    hub->state == nullptr)
		return;
	// The fighter's own parts raise no dust; the ground probe, a sweep, comes last.
	const eng::SceneObject& foot = GetSceneObject();
	if (collision.sceneObject == nullptr || &collision.sceneObject->GetRoot() == &foot.GetRoot())
		return;
	if (!hub->inputs->keyRun_Input || hub->controller->moveDir.IsZero() || !hub->state->Grounded())
		return;
	GetScene().Instantiate(*dustParticle, foot.GetPosition() - eng::Vec3{0.0f, cBelowFoot, 0.0f}, foot.GetRotation(),
	                       hub->state->particleContainer.Get());
}

void RK_FootDust::Register(eng::ComponentRegistry& registry)
{
	registry.Register<RK_FootDust>("RK_FootDust")
	    .Field("dependencies", &RK_FootDust::dependencies)
	    .Field("dustParticle", &RK_FootDust::dustParticle);
}

} // namespace Rukkus
