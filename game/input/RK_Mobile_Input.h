#pragma once

#include "input/RK_Inputs.h"

#include "eng/Math.h"
#include "eng/Object.h"

namespace Rukkus
{

/// Hands the touch controls' values to the player's input snapshot. The
/// controls know nothing of fighters: each frame the scene's MobileRig reads
/// them and calls these operations, which find the snapshot themselves.
///
/// The player's fighter needs isMobileMode set, or its device sampling writes
/// over these values every frame.
class RK_Inputs::RK_Mobile_Input
{
public:
	/// The snapshot written: the fighter tagged "Player", else a stand-in on
	/// an object of its own that no fighter reads. None until the first call;
	/// looked up again once its object is gone (a scene change).
	static inline eng::Ref<RK_Inputs> RK_INPUT;

	/// key_Inputs := pos: the joystick's direction, each axis in [-1, 1].
	static void RewriteAxis(eng::Vec2 pos);
	/// mouse_Inputs := pos: the drag area's movement this frame, in pixels.
	static void RewriteAxisMouse(eng::Vec2 pos);
	/// The button's flag := value (its held state; for equip and pause,
	/// which act once a press, whether it was pressed since the last frame);
	/// a value that names no button changes nothing.
	static void RewriteButtonPress(Buttons button, bool value);

private:
	/// Resolves RK_INPUT when it is none. A "Player" without RK_Inputs leaves
	/// it none, so the calls do nothing and the next one looks again.
	static void GetInputInstance();
};

} // namespace Rukkus
