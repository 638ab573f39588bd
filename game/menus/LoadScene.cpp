#include "menus/LoadScene.h"

#include "menus/SceneNames.h"

#include "eng/ComponentRegistry.h"
#include "eng/Engine.h"
#include "eng/SceneManager.h"
#include "eng/UiControls.h"
#include "eng/UiPanel.h"

namespace Rukkus
{

namespace
{

/// The loading panel stays up this long before the load starts, in game seconds.
constexpr float cPanelSeconds = 1.0f;
/// Progress at which a background load waits for the click.
constexpr float cReadyProgress = 0.9f;

/// A pause left on (leaving a paused match) would stop the load's wait.
void KeepTimeRunning(eng::Scene& scene)
{
	float& timeScale = scene.GetEngine().GetTime().timeScale;
	if (timeScale == 0.0f)
		timeScale = 1.0f;
}

bool IsInSceneList(std::string_view name)
{
	return eng::SceneManager::HasCurrent() && eng::SceneManager::Current().GetSceneList().Find(name) != nullptr;
}

} // namespace

void LoadScene::LoadSceneGameplay() { LoadThroughPanel(cGameplayScene); }

void LoadScene::LoadSceneMatchToMainMenu(bool) { LoadThroughPanel(cMainMenuScene); }

void LoadScene::LoadSceneAsMainMenu(const std::string& val)
{
	sceneName = val;
	if (IsInSceneList(sceneName))
		eng::SceneManager::Current().LoadScene(sceneName);
}

void LoadScene::LoadNow()
{
	if (asyncOperation != nullptr)
		asyncOperation->allowSceneActivation = true;
}

void LoadScene::LoadThroughPanel(std::string_view name)
{
	if (m_loading)
		return;
	m_loading = true;
	sceneName = std::string(name);
	if (eng::Panel* panel = loadingPanel.Get())
		panel->Show(true);
	if (eng::Button* button = btnPlay.Get())
		button->enabled = false;
	m_offered = false;
	StartSequence(StartLoading());
}

eng::Sequence LoadScene::StartLoading()
{
	co_await eng::Wait(cPanelSeconds);
	KeepTimeRunning(GetScene());
	// Asking for a scene the list lacks would count as bad data and end the
	// run, so a build without that scene says so and lets the player go back.
	if (!IsInSceneList(sceneName))
	{
		OfferClick("\"" + sceneName + "\" IS NOT IN THIS BUILD - CLICK TO GO BACK", &LoadScene::Back);
		co_return;
	}
	asyncOperation = eng::SceneManager::Current().LoadSceneAsync(sceneName);
	if (asyncOperation != nullptr)
		asyncOperation->allowSceneActivation = false;
}

void LoadScene::OnUpdate()
{
	if (asyncOperation == nullptr || asyncOperation->IsDone())
		return;
	KeepTimeRunning(GetScene());
	if (!m_offered && asyncOperation->GetProgress() >= cReadyProgress)
		OfferClick("CLICK ANYWHERE TO CONTINUE", &LoadScene::LoadNow);
}

void LoadScene::OfferClick(std::string message, void (LoadScene::*onClick)())
{
	m_offered = true;
	if (eng::Label* label = textPlay.Get())
		label->text = std::move(message);
	eng::Button* button = btnPlay.Get();
	if (button == nullptr)
		return;
	button->enabled = true;
	button->onClick = {[self = eng::Ref<LoadScene>(this), onClick]
	                   {
		                   if (LoadScene* loader = self.Get())
			                   (loader->*onClick)();
	                   }};
}

void LoadScene::Back()
{
	m_loading = false;
	if (eng::Panel* panel = loadingPanel.Get())
		panel->Show(false);
	if (eng::Button* button = btnPlay.Get())
		button->enabled = false;
}

void LoadScene::Register(eng::ComponentRegistry& registry)
{
	registry.Register<LoadScene>("LoadScene")
	    .Field("sceneName", &LoadScene::sceneName)
	    .Field("loadingPanel", &LoadScene::loadingPanel)
	    .Field("textPlay", &LoadScene::textPlay)
	    .Field("btnPlay", &LoadScene::btnPlay);
}

} // namespace Rukkus
