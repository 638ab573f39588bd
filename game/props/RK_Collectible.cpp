#include "props/RK_Collectible.h"

#include "body/RK_State.h"
#include "effects/RK_Sound.h"
#include "props/PropEffects.h"
#include "props/RK_Score.h"

#include "eng/ComponentRegistry.h"
#include "eng/Engine.h"
#include "eng/Scene.h"

#include <algorithm>

namespace Rukkus
{

namespace
{

/// Closer than this to the player's point it is collected.
constexpr float cCollectedWithin = 0.3f;
/// Closer than this there is no direction left to fly in.
constexpr float cLeastFlight = 1e-5f;

} // namespace

void RK_Collectible::OnCreate() { GetSceneObject().SetLocalScale(startSize); }

bool RK_Collectible::PlayerAlive() const
{
	// The nearest fighter above the point: a fighter riding a platform hangs under it.
	const RK_State* state = player->GetComponentInParent<RK_State>();
	return state != nullptr && state->isAlive;
}

void RK_Collectible::OnUpdate()
{
	if (player == nullptr || !PlayerAlive())
		return;
	eng::SceneObject& self = GetSceneObject();
	const eng::Vec3 to = player->GetPosition() - self.GetPosition();
	const float distance = to.Length();
	if (distance < collectDistance && distance > cLeastFlight)
	{
		// Never past the point: a long frame lands on it instead of overshooting.
		const float flight = std::min(distance, collectSpeed * GetScene().GetEngine().GetTime().deltaTime);
		self.SetPosition(self.GetPosition() + to * (flight / distance));
	}
	if (eng::Distance(player->GetPosition(), self.GetPosition()) < cCollectedWithin)
		Collect();
}

void RK_Collectible::Collect()
{
	eng::Scene& scene = GetScene();
	const eng::Vec3 at = GetSceneObject().GetPosition();
	SpawnPropEffect(scene, collectedParticle, at, eng::Quat::Identity(), particleContainer.Get());
	RK_Sound::PlayCopy(scene, soundSource, collectSound, at, audioContainer.Get());
	if (RK_Score* label = score.Get())
		label->AddScore(collectScore);
	scene.Destroy(GetSceneObject());
}

void RK_Collectible::Register(eng::ComponentRegistry& registry)
{
	using C = RK_Collectible;
	registry.Register<C>("RK_Collectible")
	    .Field("startSize", &C::startSize)
	    .Field("collectDistance", &C::collectDistance)
	    .Field("collectSpeed", &C::collectSpeed)
	    .Field("collectScore", &C::collectScore)
	    .Field("score", &C::score)
	    .Field("player", &C::player)
	    .Field("collectedParticle", &C::collectedParticle)
	    .Field("particleContainer", &C::particleContainer)
	    .Field("audioContainer", &C::audioContainer)
	    .Field("soundSource", &C::soundSource)
	    .Field("collectSound", &C::collectSound);
}

} // namespace Rukkus
