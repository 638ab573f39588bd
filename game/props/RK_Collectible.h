#pragma once

#include "eng/AudioClip.h"
#include "eng/Component.h"
#include "eng/FieldCodec.h"
#include "eng/Math.h"
#include "eng/Object.h"

#include <cstdint>

namespace eng
{
class ComponentRegistry;
class SceneObject;
} // namespace eng

namespace Rukkus
{

class RK_Score;

/// A point to pick up: it flies to the player's fighter once that comes
/// within collectDistance and, on reaching it, adds collectScore to the
/// practice score. A dead fighter collects nothing.
class RK_Collectible : public eng::Component
{
public:
	/// Own scale, set when it is created.
	eng::Vec3 startSize{0.67f, 0.67f, 0.67f};
	/// Metres within which it flies to player, default 3.
	float collectDistance = 3.0f;
	/// Metres per second, default 10.
	float collectSpeed = 10.0f;
	int32_t collectScore = 1;
	eng::Ref<RK_Score> score;
	/// The point of the player's fighter that collects it.
	eng::Ref<eng::SceneObject> player;
	eng::TemplateRef collectedParticle;
	eng::Ref<eng::SceneObject> particleContainer;
	eng::Ref<eng::SceneObject> audioContainer;
	/// Copied to play collectSound; none plays no sound.
	eng::TemplateRef soundSource;
	eng::AudioClipRef collectSound;

	void OnCreate() override;
	void OnUpdate() override;

	static void Register(eng::ComponentRegistry& registry);

private:
	/// The fighter that player belongs to is alive.
	bool PlayerAlive() const;
	void Collect();
};

} // namespace Rukkus
