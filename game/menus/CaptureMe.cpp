/*
 * Watches for F2 on every update and names the picture after the duration of the frame in which
 * the key goes down.
 */
#include "menus/CaptureMe.h"

#include "eng/ComponentRegistry.h"
#include "eng/Engine.h"
#include "eng/Input.h"
#include "eng/Screenshot.h"

#include <charconv>

namespace Rukkus
{

std::string CaptureMe::FileName(float frameSeconds)
{
	// The shortest decimal text that reads back as the same float.
	char digits[32];
	const auto written = std::to_chars(digits, digits + sizeof digits, frameSeconds);
	// std::to_chars writes no terminating zero, so the end of the text comes from written.ptr; 0.5
	// gives 10.5.png.
	return "1" + std::string(digits, written.ptr) + ".png";
}

void CaptureMe::OnUpdate()
{
	eng::Engine& engine = GetScene().GetEngine();
	if (engine.GetInput().GetKeyDown(eng::EKey::F2))
		eng::Screenshot::CaptureToFolder(FileName(engine.GetTime().deltaTime));
}

void CaptureMe::Register(eng::ComponentRegistry& registry) { registry.Register<CaptureMe>("CaptureMe"); }

} // namespace Rukkus
