#pragma once

#include "eng/Component.h"
#include "eng/Object.h"

namespace eng
{
class ComponentRegistry;
} // namespace eng

namespace Rukkus
{

class RK_Sound;

/// Plays a dismember sound the first time its object shows: it sits on a
/// wound that a sever reveals.
class RK_SeverAudio : public eng::Component
{
public:
	/// Makes the component known to the scene loader with the fields scene data may set.
	static void Register(eng::ComponentRegistry& registry);

	eng::Ref<RK_Sound> soundPlayer;

	/// The first frame the object is active.
	void OnStart() override;
};

} // namespace Rukkus
