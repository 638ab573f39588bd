#pragma once

#include <optional>
#include <string>
#include <vector>

namespace eng
{

class ComponentRegistry;
class Scene;

/// One UI element as a tool or a test reads the screen.
struct UiElementInfo
{
	/// Its object's path from the top, "Menu/Play" (see Scene::FindByPath).
	std::string path;
	/// Its registered component type: "Button", "Label", "Panel", ...
	std::string kind;
	/// Window pixels, as in a screenshot: the top left corner from the
	/// window's top left, y down, then width and height.
	float x = 0.0f;
	float y = 0.0f;
	float width = 0.0f;
	float height = 0.0f;
	std::string text;
	/// A slider's value, a toggle's 1 or 0, a bar's fill; none for the rest.
	std::optional<float> value;
	/// Drawn with some opacity and at least partly on the screen.
	bool visible = false;
	/// Visible, and every panel above it lets pointers through to it (for
	/// buttons, toggles and sliders: a click would operate it, unless
	/// something drawn over it takes the click first).
	bool interactable = false;
};

/// Every UI element of the scene, laid out for the current screen size: the
/// placed ones back to front (the last is the topmost), then those on
/// inactive objects, which are neither visible nor interactable.
std::vector<UiElementInfo> DescribeUi(Scene& scene, const ComponentRegistry& registry);

/// Writes {"scene": NAME, "elements": [{"path", "kind", "rect": [x, y, w, h],
/// "text", "visible", "interactable"} ...]} to path, each element as
/// DescribeUi gives it, with "value" where the element shows one. False with
/// the reason when the file cannot be written.
bool WriteUiDump(Scene& scene, const ComponentRegistry& registry, const std::string& path, std::string& outError);

} // namespace eng
