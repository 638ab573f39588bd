#pragma once

#include "eng/Component.h"

namespace Rukkus
{

/// The ad placements of a scene. In the match it sits on the GameManager's
/// object and offers the rewarded video of the win screen.
///
/// This build has no ads service: no video is ever available, so a request
/// for one does nothing, which is what the player sees when no ad can be
/// shown.
class AdsShowManager : public eng::Component
{
public:
	/// The scene is the loading scene: only the ads service is started there.
	bool isSlpash = false;
	/// The scene is the start scene: it asks for consent instead of showing an interstitial.
	bool isStartScene = false;

	/// Shows a rewarded video when one is available and ads may be shown;
	/// CompleteMethod hears how it ended. Nothing happens otherwise.
	void ShowRewarded();
	/// How a rewarded video ended: watched to the end pays the match's gold
	/// again (GameManager::ShowReward), closed early shows the no-ads notice.
	void CompleteMethod(bool completed);
};

} // namespace Rukkus
