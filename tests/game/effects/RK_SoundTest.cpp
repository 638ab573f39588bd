/*
 * Checks how a fighter's sounds become short-lived emitter objects under an audio container. Each
 * test builds a small scene, asks the RK_Sound component to play something and then inspects the
 * container's children. Emitters appear as soon as the call returns, while their removal needs
 * simulated time, so the tests look once before stepping and again after it. Clip lengths are read
 * from the loaded clips instead of being written down as numbers.
 */
#include "effects/RK_Sound.h"

#include "GameRegistry.h"

#include "eng/Presentation.h"
#include "eng/SoundEmitter.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

namespace
{

using Rukkus::RK_Sound;

/// A scene with the shared audio container and one fighter's sound player
/// using the game's own emitter template and clips.
struct SoundRig
{
	support::SceneFixture fixture{gametest::GameRegistry(), RK_DATA_DIR};
	// Both pointers refer to objects inside the fixture's scene and are valid only as long as the
	// fixture lives.
	RK_Sound* sound = nullptr;
	eng::SceneObject* container = nullptr;

	// The argument is pasted after the component's type and a comma, so it must be at least one
	// JSON field without enclosing braces. Passing it replaces the default, and soundSource has to
	// be repeated where an emitter is wanted.
	explicit SoundRig(const char* soundFields = R"("soundSource": "effects/SoundSource.json")")
	{
		eng::InstallPresentationSystems(fixture.GetEngine());
		const std::string scene = std::string(R"({"objects": [
			{"name": "Containers", "components": [{"type": "CointainerManager", "audioContainer": "Containers/Audio"}],
			 "children": [{"name": "Audio"}]},
			{"name": "Fighter", "components": [{"type": "RK_Sound", )") +
		                          soundFields + R"(}]}]})";
		// A constructor cannot use the ASSERT macros, which return from the function, so a failed
		// load is recorded and the lookups below still run.
		EXPECT_TRUE(fixture.LoadSceneText(scene)) << fixture.GetError();
		sound = fixture.Get<RK_Sound>("Fighter");
		container = fixture.Find("Containers/Audio");
		fixture.Step(1);
	}

	// Collects afresh on each call, in child order. Fetch the list again after stepping, since an
	// emitter that has left would leave a stale pointer in an older one.
	std::vector<eng::SoundEmitter*> Emitters() const
	{
		std::vector<eng::SoundEmitter*> found;
		for (eng::SceneObject* child : container->GetChildren())
			if (auto* emitter = child->GetComponent<eng::SoundEmitter>())
				found.push_back(emitter);
		return found;
	}

	eng::AudioClipRef Clip(const std::string& name)
	{
		std::string error;
		auto clip = eng::AudioClips::Load(RK_DATA_DIR, name, error);
		EXPECT_NE(clip, nullptr) << error;
		return clip;
	}
};

TEST(RK_Sound, OverlappingSoundsEachPlayAtTheirPointAndLeaveWhenTheirClipEnds)
{
	SoundRig rig;
	const auto jump = rig.Clip("jump");
	const auto knockout = rig.Clip("knockout");
	// The two ends must lie more than 0.1 s apart, or the check between them could find both
	// emitters gone.
	ASSERT_LT(jump->GetDuration() + 0.1f, knockout->GetDuration());

	rig.sound->PlayAt(jump, {1.0f, 0.5f, 2.0f});
	rig.sound->PlayAt(knockout, {-3.0f, 1.0f, 0.0f});
	auto emitters = rig.Emitters();
	ASSERT_EQ(emitters.size(), 2u);
	EXPECT_EQ(emitters[0]->GetSceneObject().GetPosition(), (eng::Vec3{1.0f, 0.5f, 2.0f}));
	EXPECT_EQ(emitters[1]->GetSceneObject().GetPosition(), (eng::Vec3{-3.0f, 1.0f, 0.0f}));
	EXPECT_EQ(emitters[0]->GetSceneObject().GetRotation(), eng::Quat::Identity());
	EXPECT_EQ(emitters[1]->clip, knockout);

	rig.fixture.Step(1);
	ASSERT_EQ(rig.Emitters().size(), 2u);
	EXPECT_TRUE(rig.Emitters()[0]->IsPlaying());

	// The shorter clip's emitter goes first, the other once its clip ends.
	rig.fixture.GetTestEngine().Simulate(jump->GetDuration() + 0.05f);
	ASSERT_EQ(rig.Emitters().size(), 1u);
	EXPECT_EQ(rig.Emitters()[0]->clip, knockout);
	// With the previous run this adds up to the length of knockout plus 0.05 s.
	rig.fixture.GetTestEngine().Simulate(knockout->GetDuration() - jump->GetDuration());
	EXPECT_TRUE(rig.Emitters().empty());
	// Emitters() passes over children without an emitter, so this also shows that the objects
	// themselves are gone.
	EXPECT_TRUE(rig.container->GetChildren().empty());
}

TEST(RK_Sound, NoClipGivesASilentEmitterThatLeavesInTheFirstLateUpdate)
{
	SoundRig rig;
	rig.sound->soundToPlay = nullptr;
	rig.sound->soundPoint = {0.0f, 2.0f, 0.0f};
	rig.sound->PlayAudio();
	ASSERT_EQ(rig.Emitters().size(), 1u);
	EXPECT_FALSE(rig.Emitters()[0]->IsPlaying());
	rig.fixture.Step(1);
	EXPECT_TRUE(rig.container->GetChildren().empty());
}

TEST(RK_Sound, WithoutAnEmitterTemplateNothingIsSpawned)
{
	// The clip is valid and only soundSource is absent, so the empty container is down to the
	// missing template.
	SoundRig rig(R"("jumpSounds": ["jump"])");
	rig.sound->PlayAt(Rukkus::RK_Sound::PickClip(rig.sound->jumpSounds), {});
	EXPECT_TRUE(rig.container->GetChildren().empty());
}

TEST(RK_Sound, OwnContainerWinsOverTheSharedOne)
{
	{
		SoundRig shared;
		EXPECT_EQ(shared.sound->audioContainer.Get(), shared.container);
	}
	// Names the parent of the shared container, which already holds Audio, so one new emitter
	// makes two children.
	SoundRig own(R"("soundSource": "effects/SoundSource.json", "audioContainer": "Containers")");
	EXPECT_EQ(own.sound->audioContainer.Get(), own.fixture.Find("Containers"));
	own.sound->PlayAt(own.Clip("drop"), {});
	EXPECT_EQ(own.fixture.Find("Containers")->GetChildren().size(), 2u) << "Audio and the new emitter";
}

TEST(RK_Sound, FighterClipsLoadAndPickFromTheirLists)
{
	SoundRig rig(R"("soundSource": "effects/SoundSource.json",
		"jumpSounds": ["jump"], "attackSounds": ["attack_1", "attack_2"],
		"fleshImpactSounds": ["flesh_impact_1", "flesh_impact_2"], "knockoutSound": ["knockout"],
		"dismemberSounds": ["sever"], "equipSound": "equip", "dropSound": "drop")");
	EXPECT_EQ(RK_Sound::PickClip(rig.sound->jumpSounds), rig.sound->jumpSounds[0]);
	EXPECT_EQ(RK_Sound::PickClip({}), nullptr);
	bool picked[2] = {false, false};
	// If both clips are equally likely, 50 draws miss one of them with a chance of 2 in 2^50.
	for (int i = 0; i < 50; ++i)
	{
		const auto clip = RK_Sound::PickClip(rig.sound->attackSounds);
		picked[clip == rig.sound->attackSounds[0] ? 0 : 1] = true;
	}
	EXPECT_TRUE(picked[0] && picked[1]) << "both attack clips are drawn";
}

} // namespace
