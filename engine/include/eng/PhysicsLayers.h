#pragma once

#include "eng/Layers.h"

namespace eng
{

/// The layer collision matrix: which physics layers touch which.
///
/// Every pair of layers collides until the scene data says otherwise. The
/// matrix is symmetric and shared by every world; the simulation notices
/// changes (and changes of an object's layer) at its next step.
class PhysicsLayers
{
public:
	/// Whether objects on layers a and b collide.
	static bool GetCollision(int a, int b);
	/// Sets whether layers a and b collide (both ways); out-of-range layers are ignored.
	static void SetCollision(int a, int b, bool collide);
	/// The layers that layer collides with.
	static LayerMask GetCollisionMask(int layer);
	/// Every pair collides again.
	static void Reset();
};

} // namespace eng
