#pragma once

#include "eng/Component.h"
#include "eng/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace eng
{

/// One named animation of a UI element: its scale and opacity follow a short
/// curve of keys (time in seconds, value), linear between keys.
struct UiAnimationState
{
	struct Key
	{
		float time = 0.0f;
		float scale = 1.0f;
		float alpha = 1.0f;
	};
	std::string name;
	std::vector<Key> keys;
	bool loop = false;
};

/// Plays named states on the Label, Button or Panel of its object. Comes with
/// a "Scored" pulse; scene data may add or replace states.
class UiAnimator : public Component
{
public:
	std::vector<UiAnimationState> states;

	UiAnimator();
	/// Starts the named state from its beginning; false if there is none.
	bool Play(std::string_view stateName);
	const std::string& GetCurrentState() const { return m_current; }
	bool IsPlaying() const { return !m_current.empty(); }

	void OnUpdate() override;

private:
	void Apply(float scale, float alpha);
	std::string m_current;
	float m_time = 0.0f;
};

} // namespace eng
