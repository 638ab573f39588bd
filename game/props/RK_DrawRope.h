#pragma once

#include "eng/Component.h"
#include "eng/Object.h"

#include <vector>

namespace eng
{
class ComponentRegistry;
class LineRenderer;
class SceneObject;
} // namespace eng

namespace Rukkus
{

/// Draws a rope of jointed segments as one line from its anchor to its end.
/// The line keeps the number of points the scene data gives it: the anchor,
/// then the segments from the third on, then the end.
class RK_DrawRope : public eng::Component
{
public:
	eng::Ref<eng::LineRenderer> line;
	eng::Ref<eng::SceneObject> ropeStart;
	eng::Ref<eng::SceneObject> ropeEnd;
	/// The rope's bodies, from the anchor down; the first two sit inside the
	/// anchor and are not drawn.
	std::vector<eng::Ref<eng::SceneObject>> ropeSegments;

	void OnLateUpdate() override;

	static void Register(eng::ComponentRegistry& registry);
};

} // namespace Rukkus
