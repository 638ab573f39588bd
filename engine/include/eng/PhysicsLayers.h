#pragma once

#include "eng/Layers.h"

namespace eng
{

/// The layer collision matrix: which physics layers touch which.
///
/// Every pair of layers collides until the scene data says otherwise. The
/// matrix is symmetric and shared by every world; the simulation notices
/// changes (and changes of an object's layer) at its next step.
///
/// A layer may also keep the bodies of one object tree apart: two bodies
/// under the same top-level object never touch when both are on such layers,
/// while bodies of different trees on them collide as the matrix says. A
/// ragdoll's parts (and what its hands hold) pass through one another, and
/// two ragdolls on one layer still bump. Re-parenting a body into or out of
/// the tree takes effect at the next step.
class PhysicsLayers
{
public:
	/// Whether objects on layers a and b collide.
	static bool GetCollision(int a, int b);
	/// Sets whether layers a and b collide (both ways); out-of-range layers are ignored.
	static void SetCollision(int a, int b, bool collide);
	/// The layers that layer collides with.
	static LayerMask GetCollisionMask(int layer);
	/// Sets whether the layer keeps the bodies of one tree apart (off by default).
	static void SetIgnoreWithinObject(int layer, bool ignore);
	/// The layers that keep the bodies of one tree apart.
	static LayerMask GetIgnoreWithinObject();
	/// Every pair collides again, within a tree too.
	static void Reset();
};

} // namespace eng
