#pragma once

#include "eng/AudioClip.h"
#include "eng/Component.h"
#include "eng/FieldCodec.h"
#include "eng/Math.h"
#include "eng/Object.h"

#include <vector>

namespace eng
{
class ComponentRegistry;
class Scene;
class SceneObject;
class SoundEmitter;
} // namespace eng

namespace Rukkus
{

class RK_Dependencies;

/// A fighter's sound player: every positional sound of the fighter (jumps,
/// punches, hits, knock-outs, severing, weapon pickup and drop, gunshots) is a
/// fresh emitter spawned at the point of the event that removes itself when
/// its clip ends, so any number of sounds overlap and none is reused.
class RK_Sound : public eng::Component
{
public:
	/// Makes the component known to the scene loader with the fields scene data may set.
	static void Register(eng::ComponentRegistry& registry);

	eng::Ref<RK_Dependencies> dependencies;
	/// Emitter template spawned for each sound (it carries RK_SoundCleaner);
	/// when none, callers play nothing.
	eng::TemplateRef soundSource;
	/// Parent of spawned emitters; the scene's shared audio container when none.
	eng::Ref<eng::SceneObject> audioContainer;
	std::vector<eng::AudioClipRef> jumpSounds;
	std::vector<eng::AudioClipRef> attackSounds;
	std::vector<eng::AudioClipRef> knockoutSound;
	std::vector<eng::AudioClipRef> fleshImpactSounds;
	std::vector<eng::AudioClipRef> dismemberSounds;
	eng::AudioClipRef equipSound;
	eng::AudioClipRef dropSound;
	/// The clip and world position of the next PlayAudio, set by the caller.
	eng::AudioClipRef soundToPlay;
	eng::Vec3 soundPoint;

	void OnStart() override;

	/// Plays soundToPlay once at soundPoint on a new emitter under
	/// audioContainer. Callers first test that soundSource is set.
	void PlayAudio();

	/// The calling order every caller follows, in one place: nothing without
	/// an emitter template, else set the clip and the point and play.
	void PlayAt(const eng::AudioClipRef& clip, eng::Vec3 point);

	/// A copy of a sound-emitter template at a point, under parent, playing
	/// clip once (the template's cleaner removes it when the clip ends);
	/// nothing without a template, and silent without a clip.
	static void PlayCopy(eng::Scene& scene, const eng::TemplateRef& soundSource, const eng::AudioClipRef& clip,
	                     eng::Vec3 at, eng::SceneObject* parent);

	/// One clip of a list drawn uniformly at random; none for an empty list.
	static eng::AudioClipRef PickClip(const std::vector<eng::AudioClipRef>& clips);
	/// One clip of the list, drawn as PickClip does, played as a one-shot on
	/// the emitter; nothing (and no draw) without an emitter or a clip.
	static void PlayOneOf(eng::SoundEmitter* emitter, const std::vector<eng::AudioClipRef>& clips);
};

} // namespace Rukkus
