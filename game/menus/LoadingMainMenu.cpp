/*
 * Counts a wait down frame by frame while a bar fills, then asks a LoadScene component once for
 * the menu scene. OnStart fills in that component when scene data names none, since OnUpdate only
 * reads the reference.
 */
#include "menus/LoadingMainMenu.h"

#include "menus/LoadScene.h"
#include "menus/SceneNames.h"

#include "eng/ComponentRegistry.h"
#include "eng/Engine.h"
#include "eng/UiControls.h"

namespace Rukkus
{

namespace
{

/// Bar travel per second of the wait.
constexpr float cFillPerSecond = 0.25f;

} // namespace

void LoadingMainMenu::OnStart()
{
	if (loadScene == nullptr)
		loadScene = GetComponent<LoadScene>();
}

void LoadingMainMenu::OnUpdate()
{
	const float frameSeconds = GetScene().GetEngine().GetTime().deltaTime;
	if (loadingTime > 0.0f)
	{
		if (eng::FilledImage* bar = loadingSlider.Get())
			bar->fillAmount += cFillPerSecond * frameSeconds;
		// The wait may end below zero: 0.01 s left and a 0.016 s frame give -0.006, and the load
		// follows on the next frame.
		loadingTime -= frameSeconds;
		return;
	}
	// Once: the scene changes at the end of this frame.
	if (m_loadAsked)
		return;
	m_loadAsked = true;
	if (LoadScene* loader = loadScene.Get())
		loader->LoadSceneAsMainMenu(std::string(cMainMenuScene));
}

void LoadingMainMenu::Register(eng::ComponentRegistry& registry)
{
	registry.Register<LoadingMainMenu>("LoadingMainMenu")
	    .Field("loadingSlider", &LoadingMainMenu::loadingSlider)
	    .Field("loadingTime", &LoadingMainMenu::loadingTime)
	    .Field("loadScene", &LoadingMainMenu::loadScene);
}

} // namespace Rukkus
