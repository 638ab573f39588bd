/*
 * Plays named keyframe animations that set the scale and opacity of the label, and the opacity of
 * the panel, on the same object. Play selects a state and rewinds it; OnUpdate then advances the
 * time, blends the two keys around it and passes the result to Apply until the state ends or
 * loops.
 */
#include "eng/UiAnimator.h"

#include "eng/Engine.h"
#include "eng/UiControls.h"
#include "eng/UiPanel.h"

namespace eng
{

UiAnimator::UiAnimator()
{
	// A pop that draws the eye to a new number: grow, overshoot, settle.
	states.push_back({"Scored", {{0.0f, 1.0f, 1.0f}, {0.12f, 1.45f, 1.0f}, {0.3f, 0.9f, 1.0f}, {0.45f, 1.0f, 1.0f}}});
}

bool UiAnimator::Play(std::string_view stateName)
{
	for (const auto& state : states)
		if (state.name == stateName)
		{
			m_current = state.name;
			m_time = 0.0f;
			return true;
		}
	// An unknown name leaves a running animation untouched.
	return false;
}

void UiAnimator::OnUpdate()
{
	if (m_current.empty())
		return;
	const UiAnimationState* state = nullptr;
	for (const auto& candidate : states)
		if (candidate.name == m_current)
			state = &candidate;
	if (state == nullptr || state->keys.empty())
	{
		// The state list can change during play; a state that is gone or has no keys ends the
		// animation.
		m_current.clear();
		return;
	}
	m_time += GetScene().GetEngine().GetTime().deltaTime;
	const float end = state->keys.back().time;
	if (m_time >= end)
	{
		if (state->loop && end > 0.0f)
			m_time = std::fmod(m_time, end);
		else
		{
			// A frame step usually overshoots the end, so the last key is applied exactly before
			// stopping.
			Apply(state->keys.back().scale, state->keys.back().alpha);
			m_current.clear();
			return;
		}
	}
	for (size_t i = 0; i + 1 < state->keys.size(); ++i)
	{
		const auto& a = state->keys[i];
		const auto& b = state->keys[i + 1];
		if (m_time >= a.time && m_time <= b.time)
		{
			// Keys sharing one time would divide by zero, so the later one is taken. In "Scored",
			// time 0.21 lies halfway from 0.12 to 0.3 and gives scale 1.175.
			const float t = b.time > a.time ? (m_time - a.time) / (b.time - a.time) : 1.0f;
			Apply(Lerp(a.scale, b.scale, t), Lerp(a.alpha, b.alpha, t));
			return;
		}
	}
	// Reached when the time lies before the first key, whose values are held.
	Apply(state->keys.front().scale, state->keys.front().alpha);
}

void UiAnimator::Apply(float scale, float alpha)
{
	if (auto* label = GetComponent<Label>())
	{
		label->scale = scale;
		label->color.a = alpha;
	}
	if (auto* panel = GetComponent<Panel>())
		panel->alpha = alpha;
}

} // namespace eng
