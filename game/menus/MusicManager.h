#pragma once

#include "eng/Component.h"

namespace eng
{
class ComponentRegistry;
} // namespace eng

namespace Rukkus
{

/// Sits on the music object (tag "Music", with the music's sound emitter)
/// and keeps it playing across every scene change from its first frame on,
/// so loading the match and coming back never cuts the music. It checks for
/// no duplicate: the game creates the music object once, in its first scene.
class MusicManager : public eng::Component
{
public:
	/// Makes the component known to the scene loader with the fields scene data may set.
	static void Register(eng::ComponentRegistry& registry);

	/// Kept alive from here on, at the stored music volume.
	void OnStart() override;
};

} // namespace Rukkus
