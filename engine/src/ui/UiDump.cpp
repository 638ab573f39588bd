/*
 * Reports the state of a scene's user interface as plain records and writes them as JSON.
 * DescribeUi runs a layout for the current screen size, describes the elements it placed in draw
 * order, then adds those it skipped, marked as not visible. WriteUiDump turns that list into a
 * file. Positions are flipped from the UI's bottom-left origin to a top-left one.
 */
#include "eng/UiDump.h"

#include "eng/ComponentRegistry.h"
#include "eng/Scene.h"
#include "eng/Screen.h"
#include "eng/UiSystem.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>

namespace eng
{

namespace
{

// A type missing from the registry still gets a usable kind.
std::string KindOf(const UiElement& element, const ComponentRegistry& registry)
{
	const ComponentType* type = registry.TypeOf(element);
	return type != nullptr ? type->GetName() : "UiElement";
}

UiElementInfo Describe(const UiElement& element, const ComponentRegistry& registry, Vec2 screen, bool placed)
{
	UiElementInfo info;
	info.path = element.GetSceneObject().GetPath();
	info.kind = KindOf(element, registry);
	const UiRect& rect = element.GetRect();
	info.x = rect.min.x;
	// The top edge becomes the y value: on a screen 720 high, a rectangle reaching up to 700 is
	// reported at 20.
	info.y = screen.y - rect.max.y;
	info.width = rect.Size().x;
	info.height = rect.Size().y;
	info.text = std::string(element.GetShownText());
	info.value = element.GetShownValue();
	// Overlapping the screen by any part is enough; touching its edge is not.
	const bool onScreen = rect.max.x > 0.0f && rect.max.y > 0.0f && rect.min.x < screen.x && rect.min.y < screen.y;
	// An element the layout skipped may hold a stale rectangle, so placed has to be true as well.
	info.visible = placed && element.IsActiveAndEnabled() && element.GetEffectiveAlpha() > 0.0f && onScreen;
	info.interactable = info.visible && element.IsInteractable();
	return info;
}

/// Two decimals are plenty for pixels and keep the file readable.
double Rounded(float value) { return std::round(static_cast<double>(value) * 100.0) / 100.0; }

} // namespace

std::vector<UiElementInfo> DescribeUi(Scene& scene, const ComponentRegistry& registry)
{
	const Vec2 screen = Screen::GetSize();
	// A scene without the UI system still gets laid out, by a system of its own.
	UiSystem* system = scene.GetSystem<UiSystem>();
	UiSystem local(scene);
	UiSystem& layout = system != nullptr ? *system : local;
	// Laying out here makes the rectangles match the current screen size rather than the last
	// frame.
	layout.Layout(screen);

	std::vector<UiElementInfo> elements;
	std::vector<const UiElement*> placed;
	for (const Ref<UiElement>& ref : layout.GetLaidOut())
		if (const UiElement* element = ref.Get())
		{
			elements.push_back(Describe(*element, registry, screen, true));
			placed.push_back(element);
		}
	for (const UiElement* element : scene.FindComponents<UiElement>(true))
		if (std::find(placed.begin(), placed.end(), element) == placed.end())
			elements.push_back(Describe(*element, registry, screen, false));
	return elements;
}

bool WriteUiDump(Scene& scene, const ComponentRegistry& registry, const std::string& path, std::string& outError)
{
	nlohmann::ordered_json list = nlohmann::ordered_json::array();
	for (const UiElementInfo& info : DescribeUi(scene, registry))
	{
		// The ordered JSON type keeps the keys in the order written here.
		nlohmann::ordered_json element{
		    {"path", info.path},
		    {"kind", info.kind},
		    {"rect", {Rounded(info.x), Rounded(info.y), Rounded(info.width), Rounded(info.height)}},
		    {"text", info.text},
		    {"visible", info.visible},
		    {"interactable", info.interactable},
		};
		// The key is left out for elements that show no value.
		if (info.value)
			element["value"] = Rounded(*info.value);
		list.push_back(std::move(element));
	}
	const nlohmann::ordered_json dump{{"scene", scene.GetName()}, {"elements", std::move(list)}};
	std::ofstream file(path);
	// Text set by code may not be valid UTF-8; it is written with stand-ins.
	file << dump.dump(1, '\t', false, nlohmann::ordered_json::error_handler_t::replace) << "\n";
	// Closing flushes the buffer, so the check below catches a failed write as well as a file that
	// did not open.
	file.close();
	if (!file)
	{
		outError = "cannot write the UI dump " + path;
		return false;
	}
	return true;
}

} // namespace eng
