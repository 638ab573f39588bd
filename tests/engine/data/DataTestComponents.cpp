/*
 * Ties the test components to the data loader and gives the bodies their header leaves out.
 * Registration pairs each data name with the member it fills, and DataTestRegistry does this once
 * for the tests that share it. Recorder turns a frame's input into counts and movement, so that
 * two runs can be compared by their world state, and the codec reads a colour from text.
 */
#include "DataTestComponents.h"

#include "eng/Engine.h"
#include "eng/SceneManager.h"
#include "eng/SceneObject.h"
#include "eng/Screen.h"

#include <nlohmann/json.hpp>

namespace datatest
{

void RegisterDataTestComponents(eng::ComponentRegistry& registry)
{
	registry.Register<Probe>("Probe")
	    .Field("speed", &Probe::speed)
	    .Field("count", &Probe::count)
	    .Field("small", &Probe::small)
	    .Field("flag", &Probe::flag)
	    .Field("label", &Probe::label)
	    .Field("mode", &Probe::mode)
	    .Field("v2", &Probe::v2)
	    .Field("v3", &Probe::v3)
	    .Field("rotation", &Probe::rotation)
	    .Field("color", &Probe::color)
	    .Field("mask", &Probe::mask)
	    .Field("target", &Probe::target)
	    .Field("other", &Probe::other)
	    .Field("any", &Probe::any)
	    .Field("effect", &Probe::effect)
	    .Field("targets", &Probe::targets)
	    .Field("weights", &Probe::weights);
	registry.Register<Hunter>("Hunter").Inherits<Probe>().Field("range", &Hunter::range);
	registry.Register<Marker>("Marker").Field("id", &Marker::id);
	// Only the two settings are open to data; the counts and totals are results that OnUpdate
	// builds up.
	registry.Register<Recorder>("Recorder")
	    .Field("loadScene", &Recorder::loadScene)
	    .Field("loadAtFrame", &Recorder::loadAtFrame);
	registry.Register<Painter>("Painter").Field("paint", &Painter::paint).Field("clip", &Painter::clip);
}

void Recorder::OnUpdate()
{
	eng::Engine& engine = GetScene().GetEngine();
	const eng::Input& input = engine.GetInput();
	const float now = engine.GetTime().time;
	if (input.GetKeyDown(eng::EKey::W))
		wDownTimes.push_back(now);
	if (input.GetKeyUp(eng::EKey::W))
		wUpTimes.push_back(now);
	// Counts frames, not presses: a button held over three updates adds 3.
	if (input.GetKey(eng::EKey::MouseLeft))
		++framesWithMouseLeftHeld;
	mouseTotal += input.GetMouseDelta();
	scrollTotal += input.GetScroll();

	// The object moves by all it reads, so the world's state follows every
	// kind of input and a replay fed anything else ends up elsewhere.
	eng::Vec3 step{input.GetMouseDelta().x + input.GetMousePosition().x * 1e-3f +
	                   input.GetPadAxis(eng::EPadAxis::LeftX),
	               input.GetMouseDelta().y + input.GetScroll().x + input.GetScroll().y +
	                   input.GetPadAxis(eng::EPadAxis::RightTrigger) + eng::Screen::GetSize().y * 1e-4f,
	               0.0f};
	// A key that is held adds 1 and one that went down this frame adds 0.5, so a frame where both
	// are true adds 1.5 and differs from a later frame of the same hold.
	for (size_t i = 0; i < static_cast<size_t>(eng::EKey::Count); ++i)
		step.z += (input.GetKey(static_cast<eng::EKey>(i)) ? 1.0f : 0.0f) +
		          (input.GetKeyDown(static_cast<eng::EKey>(i)) ? 0.5f : 0.0f);
	for (const eng::Touch& touch : input.GetTouches())
		step += eng::Vec3{touch.position.x, touch.position.y, touch.began ? 1.0f : 0.0f} * 1e-3f;
	GetSceneObject().SetLocalPosition(GetSceneObject().GetLocalPosition() + step);
	// The count is compared before it goes up, so 0 asks for the load in the first update, and the
	// default -1 matches no count from 0 upward.
	if (frames++ == loadAtFrame)
		eng::SceneManager::Current().LoadScene(loadScene);
}

eng::ComponentRegistry& DataTestRegistry()
{
	// Built on the first call and kept until the program ends, so every caller gets the same
	// object and sees what others add to it.
	static eng::ComponentRegistry registry = []
	{
		eng::ComponentRegistry r;
		RegisterDataTestComponents(r);
		return r;
	}();
	return registry;
}

} // namespace datatest

// The type is tested first because get<std::string> throws on a value that is not a string. out is
// written only after parsing, so a refused value leaves it as it was.
bool eng::FieldCodec<datatest::Rgb8>::Decode(const eng::Json& value, datatest::Rgb8& out, eng::FieldReader& reader)
{
	// "#rrggbb"
	if (!value.is_string() || value.get<std::string>().size() != 7 || value.get<std::string>()[0] != '#')
		return reader.Error("expected a colour \"#rrggbb\"");
	// Without the '#', the six digits are read as one base 16 number with red in the top byte:
	// "#ff8000" gives 0xff8000, which splits into 255, 128 and 0.
	const unsigned long rgb = std::stoul(value.get<std::string>().substr(1), nullptr, 16);
	out = {static_cast<int>(rgb >> 16 & 0xff), static_cast<int>(rgb >> 8 & 0xff), static_cast<int>(rgb & 0xff)};
	return true;
}
