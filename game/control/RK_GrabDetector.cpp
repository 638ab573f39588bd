#include "control/RK_GrabDetector.h"

#include "body/RK_Dependencies.h"
#include "input/RK_Inputs.h"

#include "eng/ComponentRegistry.h"
#include "eng/SceneObject.h"

namespace Rukkus
{

void RK_GrabDetector::OnCollisionEnter(const eng::Collision& collision)
{
	if (collisionDetected)
		return;
	// The other party is its rigid body's object, or its collider's when it has none.
	const eng::SceneObject* other =
	    collision.rigidBody != nullptr ? &collision.rigidBody->GetSceneObject() : collision.sceneObject;
	if (other == nullptr || !grabLayers.Contains(other->layer))
		return;
	if (&other->GetRoot() == &GetSceneObject().GetRoot())
		return;
	if (collision.rigidBody == nullptr)
		return;
	collisionDetected = true;
	detectedObject = collision.rigidBody;
}

void RK_GrabDetector::OnLateUpdate()
{
	const RK_Inputs* inputs = dependencies != nullptr ? dependencies->inputs.Get() : nullptr;
	if (inputs == nullptr)
		return;
	// Each test asks about one hand's button and that hand's joint, whichever
	// hand this detector is on: a left-hand detector never carries the right
	// joint, so it forgets whenever the right button is up, and the other way round.
	if (detectedObject != nullptr && connectedJointLeft == nullptr && !inputs->mouseLeft_input)
		Forget();
	if (detectedObject != nullptr && connectedJointRight == nullptr && !inputs->mouseRight_input)
		Forget();
}

void RK_GrabDetector::Forget()
{
	collisionDetected = false;
	detectedObject = nullptr;
}

void RK_GrabDetector::Register(eng::ComponentRegistry& registry)
{
	using G = RK_GrabDetector;
	registry.Register<G>("RK_GrabDetector")
	    .Field("dependencies", &G::dependencies)
	    .Field("grabLayers", &G::grabLayers)
	    .Field("detectedObject", &G::detectedObject)
	    .Field("connectedJointLeft", &G::connectedJointLeft)
	    .Field("connectedJointRight", &G::connectedJointRight)
	    .Field("collisionDetected", &G::collisionDetected);
}

} // namespace Rukkus
