/*
 * Plays a fighter's sounds by copying an emitter template to a point in the scene and starting a
 * clip on the copy. PlayAt stores the clip and the point in the component, PlayAudio reads them
 * back, and PlayCopy does the spawning without needing a component. PickClip and PlayOneOf draw
 * from a list of clips, the latter playing on an emitter that already exists.
 */
#include "RK_Sound.h"

#include "body/RK_Dependencies.h"
#include "core/CointainerManager.h"

#include "eng/ComponentRegistry.h"
#include "eng/Engine.h"
#include "eng/SoundEmitter.h"
#include "eng/Template.h"

namespace Rukkus
{

void RK_Sound::OnStart()
{
	if (audioContainer == nullptr)
		audioContainer = CointainerManager::GetInstance()->audioContainer;
}

void RK_Sound::PlayAudio() { PlayCopy(GetScene(), soundSource, soundToPlay, soundPoint, audioContainer.Get()); }

void RK_Sound::PlayCopy(eng::Scene& scene, const eng::TemplateRef& soundSource, const eng::AudioClipRef& clip,
                        eng::Vec3 at, eng::SceneObject* parent)
{
	if (!soundSource)
		return;
	eng::SceneObject& copy = scene.Instantiate(*soundSource, at, eng::Quat::Identity(), parent);
	eng::SoundEmitter* emitter = copy.GetComponentInChildren<eng::SoundEmitter>();
	if (emitter == nullptr)
		return;
	// Set before Play, so the copy sounds the requested clip and not one the template may carry; a
	// null clip clears it.
	emitter->clip = clip;
	if (clip != nullptr)
		emitter->Play();
}

void RK_Sound::PlayAt(const eng::AudioClipRef& clip, eng::Vec3 point)
{
	if (!soundSource)
		return;
	soundToPlay = clip;
	soundPoint = point;
	PlayAudio();
}

eng::AudioClipRef RK_Sound::PickClip(const std::vector<eng::AudioClipRef>& clips)
{
	if (clips.empty())
		return nullptr;
	// Range includes both ends, so three clips give indices 0 to 2. The empty list has returned by
	// now, or last would be -1.
	const int last = static_cast<int>(clips.size()) - 1;
	return clips[static_cast<size_t>(eng::Engine::Current().GetRandom().Range(0, last))];
}

void RK_Sound::PlayOneOf(eng::SoundEmitter* emitter, const std::vector<eng::AudioClipRef>& clips)
{
	if (emitter != nullptr && !clips.empty())
		emitter->PlayOneShot(PickClip(clips));
}

void RK_Sound::Register(eng::ComponentRegistry& registry)
{
	using S = RK_Sound;
	registry.Register<S>("RK_Sound")
	    .Field("dependencies", &S::dependencies)
	    .Field("soundSource", &S::soundSource)
	    .Field("audioContainer", &S::audioContainer)
	    .Field("jumpSounds", &S::jumpSounds)
	    .Field("attackSounds", &S::attackSounds)
	    .Field("knockoutSound", &S::knockoutSound)
	    .Field("fleshImpactSounds", &S::fleshImpactSounds)
	    .Field("dismemberSounds", &S::dismemberSounds)
	    .Field("equipSound", &S::equipSound)
	    .Field("dropSound", &S::dropSound);
}

} // namespace Rukkus
