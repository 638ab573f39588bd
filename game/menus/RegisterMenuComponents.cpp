#include "menus/RegisterMenuComponents.h"

#include "menus/AdsShowManager.h"
#include "menus/LoadScene.h"

#include "eng/ComponentRegistry.h"
#include "eng/UiControls.h"
#include "eng/UiPanel.h"

namespace Rukkus
{

void RegisterMenuComponents(eng::ComponentRegistry& registry)
{
	registry.Register<LoadScene>("LoadScene")
	    .Field("sceneName", &LoadScene::sceneName)
	    .Field("loadingPanel", &LoadScene::loadingPanel)
	    .Field("textPlay", &LoadScene::textPlay)
	    .Field("btnPlay", &LoadScene::btnPlay);
	registry.Register<AdsShowManager>("AdsShowManager")
	    .Field("isSlpash", &AdsShowManager::isSlpash)
	    .Field("isStartScene", &AdsShowManager::isStartScene);
}

} // namespace Rukkus
