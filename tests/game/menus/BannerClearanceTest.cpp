// The match's screen at the sizes players have, through the real game binary:
// with the banner up, the health panel, the level label and the banner keep
// clear of one another and of the screen's edges, from 4:3 to 20:9 (on a 4:3
// screen the banner reaches over the top corners, so the two drop under it).
// Without a banner they keep their corners.

#include "GameRun.h"

#include "eng/PreferencesStore.h"
#include "support/TempPath.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace
{

struct Rect
{
	float x, y, w, h;
	bool Overlaps(const Rect& o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
};

Rect RectOf(const gametest::UiDump& ui, const std::string& path)
{
	const auto element = ui.Find(path);
	EXPECT_TRUE(element && element->json.value("visible", false)) << path << " on show";
	if (!element)
		return {};
	const auto& r = element->json["rect"];
	return {r[0].get<float>(), r[1].get<float>(), r[2].get<float>(), r[3].get<float>()};
}

gametest::UiDump Match(int width, int height, bool ads)
{
	const std::string prefs = support::TempPath("banner-prefs.json");
	std::remove(prefs.c_str());
	// A player who has allowed ads; a self-playing match opens without the
	// full-screen one, so the banner is what lies over the screen.
	eng::PreferencesStore(prefs).SetInt("ADSCONSENT", 1);
	return gametest::RunDumpingUi("--headless --autoplay --scene \"3. Gameplay\" --seconds 0.5 --prefs " + prefs +
	                                  " --size " + std::to_string(width) + "x" + std::to_string(height) +
	                                  (ads ? "" : " --no-ads"),
	                              support::TempPath("banner-ui.json"));
}

TEST(BannerClearance, TheHealthPanelTheLevelAndTheBannerKeepClearFrom4To3To20To9)
{
	const int sizes[][2] = {{1280, 960}, {1024, 768}, {1280, 720}, {1920, 1080}, {2400, 1080}};
	for (const auto& size : sizes)
	{
		const float width = static_cast<float>(size[0]), height = static_cast<float>(size[1]);
		SCOPED_TRACE(std::to_string(size[0]) + "x" + std::to_string(size[1]));
		const gametest::UiDump ui = Match(size[0], size[1], true);
		const Rect banner = RectOf(ui, "HouseAds/BannerSlot/Banner");
		const Rect health = RectOf(ui, "Player/HUD/Health");
		const Rect level = RectOf(ui, "Screens/Hud/Level");
		EXPECT_FALSE(health.Overlaps(banner));
		EXPECT_FALSE(level.Overlaps(banner));
		EXPECT_FALSE(health.Overlaps(level));
		for (const Rect& r : {health, level})
			EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= width && r.y + r.h <= height) << r.x << " " << r.y;
		// Beside the banner where there is room, under it only where not.
		const bool roomBeside = (width - banner.w) / 2 >= health.w + 24 * height / 720;
		EXPECT_EQ(health.y < banner.h, roomBeside) << health.y;
	}
	// No banner: the top corners are free at 4:3 too.
	const gametest::UiDump plain = Match(1280, 960, false);
	EXPECT_FALSE(plain.Find("HouseAds/BannerSlot/Banner").has_value() &&
	             plain.Find("HouseAds/BannerSlot/Banner")->json.value("visible", false));
	EXPECT_NEAR(RectOf(plain, "Player/HUD/Health").y, 24 * 960 / 720.0f, 0.5f);
	EXPECT_NEAR(RectOf(plain, "Screens/Hud/Level").y, 24 * 960 / 720.0f, 0.5f);
}

} // namespace
