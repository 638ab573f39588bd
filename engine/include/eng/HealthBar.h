#pragma once

#include "eng/Math.h"
#include "eng/UiControls.h"
#include "eng/UiElement.h"

#include <optional>
#include <vector>

namespace eng
{

/// A health bar: the current value shows at once, and the part just lost
/// stays visible as a pale strip that drains away after a short delay.
class HealthBar : public UiElement
{
public:
	Color fillColor{0.25f, 0.85f, 0.3f, 1.0f};
	Color lowColor = UiPalette::cDanger;
	Color damageColor{1.0f, 0.92f, 0.6f, 1.0f};
	Color background = UiPalette::cTrack;
	/// Seconds the lost part waits before draining, and drain speed in
	/// fractions of the bar per second.
	float damageDelay = 0.35f;
	float drainSpeed = 0.8f;

	/// Sets the maximum and fills the bar, with no animation.
	void Initialize(float maxValue);
	/// Moves to a new value; a drop plays the damage animation.
	void SetValue(float newValue);

	float GetMax() const { return m_max; }
	float GetValue() const { return m_value; }
	/// Fractions of the bar: the current value, and the trailing damage strip.
	float GetFill() const;
	float GetDamageFill() const { return m_damageFill; }

	void OnUpdate() override;
	void Draw(std::vector<UiDrawCommand>& out) const override;
	std::optional<float> GetShownValue() const override { return m_value; }

private:
	float m_max = 100.0f;
	float m_value = 100.0f;
	float m_damageFill = 1.0f;
	float m_delay = 0.0f;
};

} // namespace eng
