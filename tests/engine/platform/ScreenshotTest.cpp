#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

namespace
{

struct Image
{
	int width = 0;
	int height = 0;
	std::vector<unsigned char> rgb;
	const unsigned char* At(int x, int y) const { return &rgb[static_cast<size_t>((y * width + x) * 3)]; }
};

std::string OutPath(const std::string& name)
{
	return (std::filesystem::temp_directory_path() / ("rk_" + name + "_" + std::to_string(::getpid()) + ".png"))
	    .string();
}

/// Runs the scene in a real window (through prefix: a virtual display or the
/// offscreen driver) and loads the screenshot it wrote.
Image Shoot(const std::string& prefix, const std::string& scene, const std::string& seconds, const std::string& name)
{
	const std::string out = OutPath(name);
	std::filesystem::remove(out);
	// The software GL driver is unloaded before exit and leaves a few hundred
	// bytes the leak checker cannot attribute to any module; our own code is
	// leak-checked by every headless test.
	const std::string command = prefix + " ALSOFT_DRIVERS=null ASAN_OPTIONS=detect_leaks=0 " + RK_SCREENSHOT_PROBE +
	                            " " + RK_TEST_DATA_DIR + " " + scene + " " + seconds + " " + out +
	                            " 640x360 > /dev/null 2>&1";
	EXPECT_EQ(std::system(command.c_str()), 0) << command;
	Image image;
	int channels = 0;
	unsigned char* data = stbi_load(out.c_str(), &image.width, &image.height, &channels, 3);
	if (data == nullptr)
		return image;
	image.rgb.assign(data, data + static_cast<size_t>(image.width * image.height * 3));
	stbi_image_free(data);
	std::filesystem::remove(out);
	return image;
}

/// Mean position of the pixels matching pred; x < 0 when none match.
template <class Pred> std::pair<float, float> Centroid(const Image& image, Pred pred, int& outCount)
{
	double sx = 0, sy = 0;
	outCount = 0;
	for (int y = 0; y < image.height; ++y)
		for (int x = 0; x < image.width; ++x)
			if (pred(image.At(x, y)))
			{
				sx += x;
				sy += y;
				++outCount;
			}
	return outCount == 0 ? std::pair{-1.0f, -1.0f}
	                     : std::pair{static_cast<float>(sx / outCount), static_cast<float>(sy / outCount)};
}

void ExpectShowcase(const Image& image)
{
	ASSERT_EQ(image.width, 640);
	ASSERT_EQ(image.height, 360);
	// Lit, shaded and shadowed surfaces, sky, particles and UI: many colours.
	std::set<int> colours;
	for (size_t i = 0; i + 2 < image.rgb.size(); i += 3)
		colours.insert(image.rgb[i] << 16 | image.rgb[i + 1] << 8 | image.rgb[i + 2]);
	EXPECT_GT(colours.size(), 2000u);
	// The menu panel sits top left: its dark fill and the gold title.
	int dark = 0, gold = 0;
	Centroid(
	    image, [](const unsigned char* p) { return p[0] < 70 && p[1] < 70 && p[2] < 90; }, dark);
	for (int y = 15; y < 60; ++y)
		for (int x = 30; x < 180; ++x)
		{
			const unsigned char* p = image.At(x, y);
			gold += p[0] > 200 && p[1] > 140 && p[1] < 220 && p[2] < 100 ? 1 : 0;
		}
	EXPECT_GT(dark, 5000);
	EXPECT_GT(gold, 150) << "the title's letters";
	// Sky at the top middle is brighter and bluer than the ground at the bottom.
	const unsigned char* sky = image.At(500, 10);
	const unsigned char* ground = image.At(320, 350);
	EXPECT_GT(sky[2], ground[2]);
	EXPECT_GT(ground[1], ground[2]);
}

} // namespace

TEST(Screenshot, OffscreenDriverShowsTheSceneWithUi)
{
	ExpectShowcase(Shoot("SDL_VIDEODRIVER=offscreen", "presentation/Showcase.json", "0.5", "offscreen"));
}

TEST(Screenshot, VirtualDisplayShowsTheSceneWithUi)
{
	if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0)
		GTEST_SKIP() << "xvfb-run is not installed";
	ExpectShowcase(Shoot("xvfb-run -a -s '-screen 0 1280x720x24' env", "presentation/Showcase.json", "0.5", "xvfb"));
}

// A red box placed at +x and a green ball at +y in front of a camera looking
// along +z must show on the right and at the top of the picture.
TEST(Screenshot, WorldAxesShowOnTheRightAndTop)
{
	const Image image = Shoot("SDL_VIDEODRIVER=offscreen", "presentation/Marker.json", "0.1", "marker");
	ASSERT_EQ(image.width, 640);
	int reds = 0, greens = 0;
	const auto red = Centroid(
	    image, [](const unsigned char* p) { return p[0] > 200 && p[1] < 60; }, reds);
	const auto green = Centroid(
	    image, [](const unsigned char* p) { return p[1] > 200 && p[0] < 60; }, greens);
	ASSERT_GT(reds, 100);
	ASSERT_GT(greens, 100);
	EXPECT_GT(red.first, 400.0f);
	EXPECT_NEAR(red.second, 180.0f, 20.0f);
	EXPECT_NEAR(green.first, 320.0f, 20.0f);
	EXPECT_LT(green.second, 130.0f); // image rows count from the top
}
