#pragma once

#include "eng/Component.h"

namespace eng
{
class ComponentRegistry;
} // namespace eng

namespace Rukkus
{

/// The ad placements of a scene, through the engine's ads service. In the
/// match it sits on the GameManager's object and offers the rewarded video
/// of the win screen.
///
/// - Created: starts the ads service once per run.
/// - First frame: the loading scene (isSlpash) does nothing more; the start
///   scene (isStartScene) asks for consent until it has been answered; any
///   other scene offers an interstitial, so every match and every restart
///   opens with one. Both then put a banner along the top when ads may be
///   shown.
///
/// A placement with no ad available, or without the player's consent, is
/// skipped without a word.
class AdsShowManager : public eng::Component
{
public:
	/// Makes the component known to the scene loader with the fields scene
	/// data may set and the operations its controls may call.
	static void Register(eng::ComponentRegistry& registry);

	/// The scene is the loading scene: only the ads service is started there.
	bool isSlpash = false;
	/// The scene is the start scene: it asks for consent instead of showing an interstitial.
	bool isStartScene = false;
	/// A scene that is neither opens with an interstitial. A self-playing
	/// match (--autoplay) turns it off: nobody is there to close it.
	bool interstitialAtStart = true;

	void OnCreate() override;
	void OnStart() override;

	/// Shows a rewarded video when one is available and ads may be shown;
	/// CompleteMethod hears how it ended. Nothing happens otherwise.
	void ShowRewarded();
	/// A full-screen ad, when one is available and ads may be shown.
	void ShowInterstitial();
	/// A standard banner along the top of the screen.
	void ShowBanner();
	/// The ads service's own consent question.
	void OpenConsentWindow();
	/// How a rewarded video ended: watched to the end pays the match's gold
	/// again (GameManager::ShowReward), closed early shows the no-ads notice.
	void CompleteMethod(bool completed);
};

} // namespace Rukkus
