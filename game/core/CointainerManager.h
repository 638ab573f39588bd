#pragma once

#include "core/Singleton.h"

#include "eng/Object.h"
#include "eng/SceneObject.h"
#include "eng/SoundEmitter.h"

#include <vector>

namespace eng
{
class ComponentRegistry;
} // namespace eng

namespace Rukkus
{

/// The scene's shared container nodes and screens that every fighter needs but
/// no fighter owns. The scene data fills every field; no code writes them.
/// A fighter component copies one of these only when its own field of the
/// same role is none, so a value set on the fighter wins.
class CointainerManager : public Singleton<CointainerManager>
{
public:
	/// Makes the scene's shared containers known to the scene loader with the fields scene data may set.
	static void Register(eng::ComponentRegistry& registry);

	/// Parent of weapons no fighter holds.
	eng::Ref<eng::SceneObject> weaponContainer;
	/// Parent of severed body parts; a part directly under it counts as severed.
	eng::Ref<eng::SceneObject> dismemberContainer;
	eng::Ref<eng::SceneObject> stainContainer;
	/// Parent of ejected cartridge shells.
	eng::Ref<eng::SceneObject> shellContainer;
	eng::Ref<eng::SceneObject> collecctibleContainer;
	/// Parent of spawned particle effects.
	eng::Ref<eng::SceneObject> particleContainer;
	/// Parent of spawned one-shot sound emitters.
	eng::Ref<eng::SceneObject> audioContainer;
	/// Marker put on the nearest weapon that can be picked up.
	eng::Ref<eng::SceneObject> equipIndicator;
	/// The death screen, hidden until the player's fighter dies.
	eng::Ref<eng::SceneObject> deathCanvas;
	eng::Ref<eng::SceneObject> resetPos;
	/// Where the out-of-bounds reset effect is spawned.
	eng::Ref<eng::SceneObject> particlePoint;
	/// Played when a fighter has been put back after falling out of bounds.
	eng::Ref<eng::SoundEmitter> resetAudio;
	std::vector<eng::Ref<eng::SceneObject>> weaponList;
};

} // namespace Rukkus
