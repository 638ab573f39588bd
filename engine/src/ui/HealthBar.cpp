/*
 * Keeps a health value between 0 and its maximum and draws it as a bar with a strip behind it that
 * shows recent damage. SetValue raises the strip and starts its wait, OnUpdate runs down the wait
 * and then the strip, and Draw stacks background, strip and fill.
 */
#include "eng/HealthBar.h"

#include "ui/UiDrawList.h"

#include "eng/Engine.h"

namespace eng
{

void HealthBar::Initialize(float maxValue)
{
	// A zero or negative maximum would break the division in GetFill.
	m_max = std::max(maxValue, 1e-6f);
	m_value = m_max;
	m_damageFill = 1.0f;
	m_delay = 0.0f;
}

void HealthBar::SetValue(float newValue)
{
	const float before = GetFill();
	m_value = Clamp(newValue, 0.0f, m_max);
	if (GetFill() < before)
	{
		// The strip starts where the bar was, even mid-drain, and waits again.
		m_damageFill = std::max(m_damageFill, before);
		m_delay = damageDelay;
	}
	else
		m_damageFill = std::max(m_damageFill, GetFill());
}

float HealthBar::GetFill() const { return Clamp01(m_value / m_max); }

void HealthBar::OnUpdate()
{
	const float dt = GetScene().GetEngine().GetTime().deltaTime;
	if (m_delay > 0.0f)
	{
		m_delay -= dt;
		return;
	}
	// The strip stops at the current fill instead of draining past it.
	m_damageFill = std::max(GetFill(), m_damageFill - drainSpeed * dt);
}

void HealthBar::Draw(std::vector<UiDrawCommand>& out) const
{
	const UiRect& r = GetRect();
	const float rounding = r.Size().y * 0.4f;
	const auto bar = [&](float fill, Color color)
	{
		UiDrawCommand c;
		c.min = r.min;
		c.max = {Lerp(r.min.x, r.max.x, Clamp01(fill)), r.max.y};
		c.color = color;
		c.rounding = rounding;
		out.push_back(c);
	};
	bar(1.0f, background);
	if (m_damageFill > GetFill())
		bar(m_damageFill, damageColor);
	const float fill = GetFill();
	// Blends from lowColor at a fill of 0.2 or less to fillColor at 0.5 or more; 0.35 gives an
	// even mix.
	const float t = Clamp01((fill - 0.2f) / 0.3f);
	if (fill > 0.0f)
		bar(fill, {Lerp(lowColor.r, fillColor.r, t), Lerp(lowColor.g, fillColor.g, t), Lerp(lowColor.b, fillColor.b, t),
		           1.0f});
}

} // namespace eng
