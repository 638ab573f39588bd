#pragma once

#include "eng/AudioClip.h"
#include "eng/Component.h"
#include "eng/FieldCodec.h"
#include "eng/Object.h"

namespace eng
{
class ComponentRegistry;
class SceneObject;
} // namespace eng

namespace Rukkus
{

class RK_Dependencies;
class RK_Score;

/// Makes a fighter drop one collectible where its hips are when it dies.
///
/// A dropper on an enemy the spawner creates cannot name the arena's objects
/// in its template, so what it leaves empty it takes from the scene when it
/// starts: the practice score, the player's target point and the shared
/// containers.
class RK_Collectible_Dropper : public eng::Component
{
public:
	eng::Ref<RK_Dependencies> dependencies;
	eng::Ref<RK_Score> score;
	/// The point of the player's fighter that collects the drop.
	eng::Ref<eng::SceneObject> collectPlayer;
	/// Template carrying an RK_Collectible.
	eng::TemplateRef collectible;
	eng::Ref<eng::SceneObject> collectibleContainer;
	eng::Ref<eng::SceneObject> particleContainer;
	eng::Ref<eng::SceneObject> audioContainer;
	/// Copied to play dropSound; none plays no sound.
	eng::TemplateRef soundSource;
	eng::AudioClipRef dropSound;
	bool droppedCollectable = false;

	void OnStart() override;
	void OnLateUpdate() override;

	static void Register(eng::ComponentRegistry& registry);

private:
	void Drop();
};

} // namespace Rukkus
