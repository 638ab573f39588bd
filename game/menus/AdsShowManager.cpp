#include "menus/AdsShowManager.h"

#include "match/GameManager.h"

namespace Rukkus
{

void AdsShowManager::ShowRewarded()
{
	// No ads service in this build, hence no video available: nothing to show.
}

void AdsShowManager::CompleteMethod(bool completed)
{
	GameManager* match = GameManager::GetInstance();
	if (match == nullptr)
		return;
	if (completed)
		match->ShowReward();
	else
		match->ShowFailed(true);
}

} // namespace Rukkus
