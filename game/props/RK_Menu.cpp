/*
 * Drives the practice menu's buttons and its figure's head. Register publishes named UI actions
 * that call Indicate, LoadDemoGame and ExitGame on the menu they are given. Separately, OnStart
 * stores the tracker's inverse starting rotation, which OnFixedUpdate uses at each physics step to
 * steer the head joint, so it has to be recorded before the tracker is first turned.
 */
#include "props/RK_Menu.h"

#include "eng/ComponentRegistry.h"
#include "eng/ConfigurableJoint.h"
#include "eng/Engine.h"
#include "eng/Scene.h"
#include "eng/SceneManager.h"
#include "eng/SceneObject.h"
#include "eng/SoundEmitter.h"
#include "eng/UiActions.h"
#include "eng/Window.h"

#include <algorithm>
#include <string>

namespace Rukkus
{

namespace
{

/// The head eases toward the tracker's turn at this rate per second, so it
/// is there within a step or two.
constexpr float cHeadFollowRate = 100.0f;
/// The arenas of the practice build follow its menu at build index 0.
constexpr int cFirstArena = 1;
constexpr int cArenas = 4;

/// The indicator fields, in the order of the actions' names.
constexpr struct
{
	// The name is the middle part of an action's name; the member pointer picks the field on
	// whichever menu the action runs for.
	const char* name;
	eng::Ref<eng::SceneObject> RK_Menu::*indicator;
} cIndicators[] = {
    {"indicateDemo1Button", &RK_Menu::indicatorDemo1}, {"indicateDemo2Button", &RK_Menu::indicatorDemo2},
    {"indicateDemo3Button", &RK_Menu::indicatorDemo3}, {"indicateDemo4Button", &RK_Menu::indicatorDemo4},
    {"indicateExit", &RK_Menu::indicatorExit},
};

} // namespace

void RK_Menu::OnStart()
{
	eng::PointerCapture::Set(false);
	if (const eng::SceneObject* tracker = headTracker.Get())
		headTrackInversedRot = eng::Inverse(tracker->GetLocalRotation());
}

void RK_Menu::OnFixedUpdate()
{
	eng::SceneObject* tracker = headTracker.Get();
	if (tracker == nullptr || trackPoint == nullptr)
		return;
	const eng::Vec3 look = trackPoint->GetPosition() - tracker->GetPosition();
	// A point exactly on the tracker gives no direction, so the tracker keeps its last rotation.
	if (!look.IsZero())
		tracker->SetRotation(eng::Quat::LookRotation(look));
	if (eng::ConfigurableJoint* head = headJoint.Get())
	{
		const eng::Quat target = eng::Inverse(tracker->GetLocalRotation()) * headTrackInversedRot;
		// The cap stops the blend at the target: a step of 0.02 s gives 100 * 0.02 = 2, cut to 1,
		// which arrives at once, while 0.005 s gives 0.5, half the way.
		const float fraction = std::min(1.0f, cHeadFollowRate * GetScene().GetEngine().GetTime().fixedDeltaTime);
		head->targetRotation = eng::Slerp(head->targetRotation, target, fraction);
	}
}

void RK_Menu::Indicate(eng::SceneObject* indicator, bool on)
{
	if (indicator != nullptr)
		indicator->SetActive(on);
	// The sound does not depend on the indicator: lighting an empty reference still plays it, and
	// putting one out is silent.
	if (eng::SoundEmitter* sound = buttonSound.Get(); on && sound != nullptr)
		sound->Play();
}

void RK_Menu::LoadDemoGame(int buildIndex)
{
	if (eng::SceneManager::HasCurrent())
		eng::SceneManager::Current().LoadScene(buildIndex);
}

void RK_Menu::ExitGame() { GetScene().GetEngine().Quit(); }

void RK_Menu::Register(eng::ComponentRegistry& registry)
{
	using M = RK_Menu;
	auto fields = registry.Register<M>("RK_Menu");
	// Each entry yields two actions, for example "RK_Menu.indicateExitOn" and
	// "RK_Menu.indicateExitOff". The lambdas hold copies of the member pointer, so they remain
	// valid after the loop.
	for (const auto& [name, indicator] : cIndicators)
	{
		const std::string action = std::string("RK_Menu.") + name;
		eng::UiActions::Register<M>(action + "On", [indicator](M& menu, const eng::UiValue&)
		                            { menu.Indicate((menu.*indicator).Get(), true); });
		eng::UiActions::Register<M>(action + "Off", [indicator](M& menu, const eng::UiValue&)
		                            { menu.Indicate((menu.*indicator).Get(), false); });
	}
	fields.Field("indicatorDemo1", &M::indicatorDemo1)
	    .Field("indicatorDemo2", &M::indicatorDemo2)
	    .Field("indicatorDemo3", &M::indicatorDemo3)
	    .Field("indicatorDemo4", &M::indicatorDemo4)
	    .Field("indicatorExit", &M::indicatorExit)
	    .Field("buttonSound", &M::buttonSound)
	    .Field("trackPoint", &M::trackPoint)
	    .Field("headTracker", &M::headTracker)
	    .Field("headJoint", &M::headJoint);
	// arena is captured by value, so "RK_Menu.LoadDemoGame3" keeps loading build index 3; a
	// reference would dangle once the loop ends.
	for (int arena = cFirstArena; arena < cFirstArena + cArenas; ++arena)
		eng::UiActions::Register<M>("RK_Menu.LoadDemoGame" + std::to_string(arena),
		                            [arena](M& menu, const eng::UiValue&) { menu.LoadDemoGame(arena); });
	eng::UiActions::Register<M>("RK_Menu.ExitGame", [](M& menu, const eng::UiValue&) { menu.ExitGame(); });
}

} // namespace Rukkus
