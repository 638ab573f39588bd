// The music object of the first scene plays on through every scene load, at
// the stored music volume from its first frame.

#include "GameRegistry.h"
#include "profile/SettingValueManager.h"

#include "eng/PreferencesStore.h"
#include "eng/SoundEmitter.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

namespace
{

TEST(MusicManager, KeepsTheMusicAcrossSceneLoadsAtTheStoredVolume)
{
	eng::PreferencesStore store;
	store.SetFloat(Rukkus::SettingValueManager::CURRENTVOLUMEMUSIC, 0.2f);
	support::SceneFixture fixture(gametest::GameRegistry(), RK_DATA_DIR);
	ASSERT_TRUE(fixture.LoadSceneText(R"({"objects": [{"name": "Music", "tag": "Music", "components": [
		{"type": "SoundEmitter", "clip": "music", "loop": true, "playOnStart": true, "spatial": false},
		{"type": "MusicManager"}]}]})"))
	    << fixture.GetError();
	fixture.Step();
	const eng::Ref<eng::SoundEmitter> music = fixture.Get<eng::SoundEmitter>("Music");
	EXPECT_FLOAT_EQ(music->volume, 0.2f);

	ASSERT_TRUE(fixture.LoadSceneText(R"({"objects": [{"name": "Menu"}]})")) << fixture.GetError();
	fixture.Step(3);
	ASSERT_NE(music.Get(), nullptr) << "kept alive";
	EXPECT_TRUE(music->IsPlaying());
	EXPECT_EQ(fixture.GetScene().FindWithTag("Music"), &music->GetSceneObject());
}

} // namespace
