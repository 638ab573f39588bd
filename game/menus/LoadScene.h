#pragma once

#include "eng/Component.h"
#include "eng/Object.h"
#include "eng/Sequence.h"

#include <memory>
#include <string>
#include <string_view>

namespace eng
{
class Button;
class ComponentRegistry;
class Label;
class Panel;
class SceneLoadOperation;
} // namespace eng

namespace Rukkus
{

/// Moves the player between the menu and the match: the next scene loads in
/// the background behind a loading panel, and once it is ready a click
/// anywhere starts it. A scene missing from this build is named on the panel
/// instead, and the click goes back to where the player was.
class LoadScene : public eng::Component
{
public:
	/// Makes the component known to the scene loader with the fields scene data may set.
	static void Register(eng::ComponentRegistry& registry);

	/// The scene being loaded.
	std::string sceneName;
	/// The loading screen.
	eng::Ref<eng::Panel> loadingPanel;
	/// The loading screen's message.
	eng::Ref<eng::Label> textPlay;
	/// The continue button covering the loading screen; off until the scene is ready.
	eng::Ref<eng::Button> btnPlay;
	/// The background load under way, or none.
	std::shared_ptr<eng::SceneLoadOperation> asyncOperation;

	/// The match scene, through the loading panel.
	void LoadSceneGameplay();
	/// The menu scene, through the loading panel; val is not used.
	void LoadSceneMatchToMainMenu(bool val);
	/// The scene named val at once, without the panel.
	void LoadSceneAsMainMenu(const std::string& val);
	/// Lets the background load finish; nothing when none is pending.
	void LoadNow();

	/// Keeps time running while a load is under way and offers the click
	/// once the scene is ready.
	void OnUpdate() override;

private:
	void LoadThroughPanel(std::string_view name);
	/// Waits a second, then starts the background load.
	eng::Sequence StartLoading();
	/// The continue button switched on, calling onClick.
	void OfferClick(std::string message, void (LoadScene::*onClick)());
	/// Hides the panel again after a scene turned out to be missing.
	void Back();
	/// The panel is up: a second request (a double click) changes nothing.
	bool m_loading = false;
	bool m_offered = false;
};

} // namespace Rukkus
