#pragma once

#include "eng/Component.h"

#include <string>

namespace eng
{
class ComponentRegistry;
} // namespace eng

namespace Rukkus
{

/// A developer's aid: F2 saves what the screen shows as "1" followed by the
/// frame's duration in seconds and ".png" (10.016666668.png), in the
/// screenshots folder beside the preferences file, never anywhere else.
class CaptureMe : public eng::Component
{
public:
	/// Makes the component known to the scene loader with the fields scene data may set.
	static void Register(eng::ComponentRegistry& registry);

	void OnUpdate() override;

	/// The file name of a screenshot taken in a frame of that duration.
	static std::string FileName(float frameSeconds);
};

} // namespace Rukkus
