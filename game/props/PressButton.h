#pragma once

#include "eng/Collision.h"
#include "eng/Component.h"
#include "eng/Object.h"

namespace eng
{
class ComponentRegistry;
class SoundEmitter;
} // namespace eng

namespace Rukkus
{

class RK_Dependencies;

/// A button in the arena that the player's fighter presses with a hand: a
/// hand's contact detector touching it while a hand action is held presses
/// it once, and it takes another press only after that hand has left it with
/// at most one hand action held, and not within cRestSeconds of the last
/// press. Each kind of button has its own action.
class PressButton : public eng::Component
{
public:
	/// The player's fighter, whose hands press the button.
	eng::Ref<RK_Dependencies> playerToPush;
	/// Played from the start at every press.
	eng::Ref<eng::SoundEmitter> soundSource;
	/// Flips at every press; a switch reads it to know which way to go.
	bool isReverseButton = false;
	/// Pressed and not yet let go.
	bool pressed = false;

	/// A reaching hand pushed against the face bounces on it a few times in
	/// the first moments; within this many seconds of a press a new touch is
	/// the same press.
	static constexpr float cRestSeconds = 0.5f;

	void OnCollisionEnter(const eng::Collision& collision) override;
	void OnCollisionExit(const eng::Collision& collision) override;

	/// The fields every button shares; each kind registers them under its own name.
	static void Register(eng::ComponentRegistry& registry);

protected:
	/// What a press does, before isReverseButton flips.
	virtual void Action() = 0;

private:
	/// The contact is one of the two hand detectors of playerToPush.
	bool IsPlayerHand(const eng::Collision& collision) const;

	/// Game time of the last press.
	float m_pressedAt = -cRestSeconds;
};

} // namespace Rukkus
