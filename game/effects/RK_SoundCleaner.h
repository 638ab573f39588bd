#pragma once

#include "eng/Component.h"
#include "eng/Object.h"

namespace eng
{
class ComponentRegistry;
class SoundEmitter;
} // namespace eng

namespace Rukkus
{

/// Removes a one-shot sound object once its emitter has stopped playing (at
/// once when it was given no clip).
class RK_SoundCleaner : public eng::Component
{
public:
	/// Makes the component known to the scene loader with the fields scene data may set.
	static void Register(eng::ComponentRegistry& registry);

	void OnStart() override;
	/// After every per-frame update, so a clip started this frame counts.
	void OnLateUpdate() override;

private:
	eng::Ref<eng::SoundEmitter> m_emitter;
};

} // namespace Rukkus
