#pragma once

#include "eng/Math.h"

#include <vector>

namespace Rukkus
{

class RK_Player;

/// The bodies and joints of one fighter as plain numbers, so that the same
/// ragdoll can be rebuilt outside the game (the benchmark's passive baseline).
struct RagdollDescription
{
	struct Shape
	{
		enum class EKind
		{
			Box,
			Sphere,
			Capsule,
		};
		EKind kind = EKind::Box;
		/// Box: full edge lengths; sphere: radius in x; capsule: radius in x, total height in y.
		eng::Vec3 size;
		/// Capsule axis: 0 = x, 1 = y, 2 = z.
		int direction = 1;
		/// Pose relative to the body's frame.
		eng::Vec3 position;
		eng::Quat rotation;
		float friction = 0.6f;
	};
	struct Body
	{
		float mass = 1.0f;
		eng::Vec3 position;
		eng::Quat rotation;
		std::vector<Shape> shapes;
	};
	struct Link
	{
		int body = 0;
		/// Index of the connected body, or -1 for the world.
		int connected = -1;
		/// World position of the joint point.
		eng::Vec3 anchor;
	};
	std::vector<Body> bodies;
	std::vector<Link> links;
};

/// The twelve parts of a built fighter with their shapes and joints, at their
/// current poses.
RagdollDescription DescribeRagdoll(const RK_Player& player);

} // namespace Rukkus
