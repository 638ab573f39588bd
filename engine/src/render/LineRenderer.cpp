/*
 * Gives a line's points in world space, passing them through the object's transform unless they
 * are already there.
 */
#include "eng/LineRenderer.h"

namespace eng
{

std::vector<Vec3> LineRenderer::GetWorldPositions() const
{
	if (useWorldSpace)
		return positions;
	std::vector<Vec3> world;
	world.reserve(positions.size());
	for (const Vec3& p : positions)
		world.push_back(GetSceneObject().TransformPoint(p));
	return world;
}

} // namespace eng
