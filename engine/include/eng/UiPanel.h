#pragma once

#include "eng/UiElement.h"

namespace eng
{

/// A group of UI elements shown and hidden together. Its opacity, its
/// interactable flag and its pointer-blocking flag switch together: Show(true)
/// sets 1, true, true and Show(false) sets 0, false, false. Each applies to
/// everything under the panel.
class Panel : public UiElement
{
public:
	float alpha = 1.0f;
	bool interactable = true;
	bool blocksPointer = true;
	/// Fill behind the children; alpha 0 draws none.
	Color background{0.09f, 0.1f, 0.16f, 0.86f};
	Color border{1.0f, 0.78f, 0.25f, 0.9f};
	float borderWidth = 3.0f;
	float rounding = 18.0f;

	void Show(bool show);
	bool IsShown() const { return alpha > 0.0f; }

	bool IsPointerTarget() const override { return false; }
	bool BlocksPointer() const override { return blocksPointer; }
	float GetOwnAlpha() const override { return Clamp01(alpha); }
	bool IsOwnInteractable() const override { return interactable; }
	void Draw(std::vector<UiDrawCommand>& out) const override;
};

} // namespace eng
