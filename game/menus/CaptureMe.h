#pragma once

#include "eng/Component.h"

#include <string>

namespace Rukkus
{

/// A developer's aid: F2 saves what the screen shows as "1" followed by the
/// frame's duration in seconds and ".png" (10.016666668.png), in the
/// screenshots folder beside the preferences file, never anywhere else.
class CaptureMe : public eng::Component
{
public:
	void OnUpdate() override;

	/// The file name of a screenshot taken in a frame of that duration.
	static std::string FileName(float frameSeconds);
};

} // namespace Rukkus
