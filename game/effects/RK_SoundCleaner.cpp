/*
 * Destroys its own scene object in the first late update that finds the emitter silent; an object
 * without an emitter counts as silent too.
 */
#include "RK_SoundCleaner.h"

#include "eng/ComponentRegistry.h"
#include "eng/Scene.h"
#include "eng/SoundEmitter.h"

namespace Rukkus
{

void RK_SoundCleaner::OnStart() { m_emitter = GetComponent<eng::SoundEmitter>(); }

void RK_SoundCleaner::OnLateUpdate()
{
	if (m_emitter == nullptr || !m_emitter->IsPlaying())
		GetScene().Destroy(GetSceneObject());
}

void RK_SoundCleaner::Register(eng::ComponentRegistry& registry)
{
	registry.Register<RK_SoundCleaner>("RK_SoundCleaner");
}

} // namespace Rukkus
