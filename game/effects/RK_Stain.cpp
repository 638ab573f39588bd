/*
 * Runs a stain from spawn to removal. OnCreate sets the start scale that OnStart then reads and
 * enlarges, and OnStart also schedules StartFade. Until that sets the fading flag OnUpdate does
 * nothing; afterwards it shrinks the stain each frame and destroys it.
 */
#include "effects/RK_Stain.h"

#include "eng/ComponentRegistry.h"
#include "eng/Engine.h"
#include "eng/MeshRenderer.h"
#include "eng/PresentationFields.h"
#include "eng/Random.h"
#include "eng/Scene.h"
#include "eng/SceneObject.h"

namespace Rukkus
{

void RK_Stain::OnCreate()
{
	eng::SceneObject& self = GetSceneObject();
	self.SetLocalScale(startSize);
	if (eng::SceneObject* container = GetScene().FindByName(containerName))
		self.SetParent(container, true);
}

void RK_Stain::OnStart()
{
	// How many stains there are depends on the particle budget of the
	// graphics quality, so they draw from a stream of their own.
	eng::Random looks(GetScene().NextStreamSeed());
	// The draw gives 0, 1 or 2, so one stain in three is light.
	const bool light = looks.Range(0, 2) == 0;
	if (eng::MeshRenderer* renderer = GetComponent<eng::MeshRenderer>())
		renderer->SetMaterial(light ? lightVariant : darkVariant);
	const float growth = looks.Range(minSize, maxSize);
	const eng::Vec3 size = GetSceneObject().GetLocalScale();
	// One growth value widens both sides equally, while the height just doubles: a scale of 0.1,
	// 0.05, 0.1 with growth 0.05 becomes 0.15, 0.1, 0.15.
	GetSceneObject().SetLocalScale({growth + size.x, 2.0f * size.y, growth + size.z});
	Invoke("StartFade", stainDuration, [this] { StartFade(); });
}

void RK_Stain::StartFade() { fading = true; }

void RK_Stain::OnUpdate()
{
	if (!fading)
		return;
	const float shrink = fadeSpeed * GetScene().GetEngine().GetTime().deltaTime;
	const eng::Vec3 size = GetSceneObject().GetLocalScale();
	const eng::Vec3 next{size.x - shrink, size.y - 0.5f * shrink, size.z - shrink};
	// Height alone decides the end. It shrinks at half of fadeSpeed, so a height of 0.1 at speed 1
	// lasts about 0.2 s.
	if (next.y <= 0.0f)
		GetScene().Destroy(GetSceneObject());
	else
		GetSceneObject().SetLocalScale(next);
}

void RK_Stain::Register(eng::ComponentRegistry& registry)
{
	using T = RK_Stain;
	registry.Register<T>("RK_Stain")
	    .Field("stainDuration", &T::stainDuration)
	    .Field("fadeSpeed", &T::fadeSpeed)
	    .Field("startSize", &T::startSize)
	    .Field("minSize", &T::minSize)
	    .Field("maxSize", &T::maxSize)
	    .Field("lightVariant", &T::lightVariant)
	    .Field("darkVariant", &T::darkVariant)
	    .Field("containerName", &T::containerName);
}

} // namespace Rukkus
