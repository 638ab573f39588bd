#pragma once

#include "eng/Component.h"
#include "eng/Object.h"

namespace Rukkus
{

class RK_Sound;

/// Plays a dismember sound the first time its object shows: it sits on a
/// wound that a sever reveals.
class RK_SeverAudio : public eng::Component
{
public:
	eng::Ref<RK_Sound> soundPlayer;

	/// The first frame the object is active.
	void OnStart() override;
};

} // namespace Rukkus
