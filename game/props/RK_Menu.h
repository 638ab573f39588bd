#pragma once

#include "eng/Component.h"
#include "eng/Math.h"
#include "eng/Object.h"

namespace eng
{
class ComponentRegistry;
class ConfigurableJoint;
class SceneObject;
class SoundEmitter;
} // namespace eng

namespace Rukkus
{

/// The practice menu: a button for each of the four practice arenas and one
/// to quit, each lighting its indicator while the pointer is over it, and a
/// figure on the stage whose head follows a point.
class RK_Menu : public eng::Component
{
public:
	eng::Ref<eng::SceneObject> indicatorDemo1;
	eng::Ref<eng::SceneObject> indicatorDemo2;
	eng::Ref<eng::SceneObject> indicatorDemo3;
	eng::Ref<eng::SceneObject> indicatorDemo4;
	eng::Ref<eng::SceneObject> indicatorExit;
	/// Played whenever an indicator lights.
	eng::Ref<eng::SoundEmitter> buttonSound;
	/// What the figure looks at.
	eng::Ref<eng::SceneObject> trackPoint;
	/// A node at the figure's head that is turned to the point; its turn from
	/// its first rotation is the head's.
	eng::Ref<eng::SceneObject> headTracker;
	/// The joint of the figure's head.
	eng::Ref<eng::ConfigurableJoint> headJoint;

	/// Frees and shows the pointer and records the tracker's first rotation.
	void OnStart() override;
	/// Turns the tracker to the point and eases the head after it.
	void OnFixedUpdate() override;

	/// Lights an indicator and plays the button sound, or puts it out.
	void Indicate(eng::SceneObject* indicator, bool on);
	/// Loads the practice arena of that build index (1 to 4).
	void LoadDemoGame(int buildIndex);
	/// Quits the game.
	void ExitGame();

	/// The fields, and the buttons' actions ("RK_Menu.indicateDemo1ButtonOn",
	/// "RK_Menu.LoadDemoGame1", "RK_Menu.ExitGame"...).
	static void Register(eng::ComponentRegistry& registry);

private:
	eng::Quat headTrackInversedRot = eng::Quat::Identity();
};

} // namespace Rukkus
