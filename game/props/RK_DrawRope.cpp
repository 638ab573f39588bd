#include "props/RK_DrawRope.h"

#include "eng/ComponentRegistry.h"
#include "eng/LineRenderer.h"
#include "eng/SceneObject.h"

namespace Rukkus
{

void RK_DrawRope::OnLateUpdate()
{
	eng::LineRenderer* rope = line.Get();
	if (rope == nullptr || rope->positions.empty())
		return;
	std::vector<eng::Vec3>& points = rope->positions;
	if (const eng::SceneObject* start = ropeStart.Get())
		points.front() = start->GetPosition();
	// Points between the two ends; a line with fewer points than segments
	// draws the ones it has room for, never past its last point.
	const size_t last = points.size() - 1;
	for (size_t i = 1; i + 1 < ropeSegments.size() && i < last; ++i)
		if (const eng::SceneObject* segment = ropeSegments[i + 1].Get())
			points[i] = segment->GetPosition();
	if (const eng::SceneObject* end = ropeEnd.Get())
		points[last] = end->GetPosition();
}

void RK_DrawRope::Register(eng::ComponentRegistry& registry)
{
	using R = RK_DrawRope;
	registry.Register<R>("RK_DrawRope")
	    .Field("line", &R::line)
	    .Field("ropeStart", &R::ropeStart)
	    .Field("ropeEnd", &R::ropeEnd)
	    .Field("ropeSegments", &R::ropeSegments);
}

} // namespace Rukkus
