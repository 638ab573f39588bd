#include "FrameTimeReadout.h"

#include "eng/Engine.h"
#include "eng/Runner.h"
#include "eng/UiControls.h"

#include <cstdio>

namespace
{

/// The label lives in the current scene; a scene load takes it away and the
/// next shown frame makes a new one.
struct Readout
{
	bool shown = false;
	eng::Ref<eng::Label> label;
	/// Unscaled, so slow motion does not read as a fast machine.
	float smoothedSeconds = 0.0f;
};

eng::Label& MakeLabel(eng::Scene& scene)
{
	eng::SceneObject& object = scene.CreateObject("FrameTimeReadout");
	object.AddComponent<eng::UiCanvas>();
	eng::Label& label = scene.CreateObject("Text", &object).AddComponent<eng::Label>();
	label.anchor = {0.0f, 1.0f};
	label.pivot = {0.0f, 1.0f};
	label.position = {12.0f, -8.0f};
	label.size = {320.0f, 32.0f};
	label.align = {0.0f, 0.5f};
	label.fontSize = 22.0f;
	return label;
}

} // namespace

void InstallFrameTimeReadout(eng::Runner& runner)
{
	runner.AddFrameHook(
	    [readout = Readout{}](eng::RunContext& context) mutable
	    {
		    eng::Engine& engine = context.engine;
		    readout.smoothedSeconds += 0.1f * (engine.GetTime().unscaledDeltaTime - readout.smoothedSeconds);
		    if (engine.GetInput().GetKeyDown(eng::EKey::F3))
			    readout.shown = !readout.shown;
		    if (!readout.shown)
		    {
			    if (eng::Label* label = readout.label.Get())
				    engine.GetScene().Destroy(label->GetSceneObject().GetRoot());
			    readout.label = nullptr;
			    return;
		    }
		    if (readout.label == nullptr)
			    readout.label = &MakeLabel(engine.GetScene());
		    const float frame = readout.smoothedSeconds;
		    char text[64];
		    std::snprintf(text, sizeof text, "%.1f ms  %.0f fps", static_cast<double>(frame * 1000.0f),
		                  frame > 0.0f ? static_cast<double>(1.0f / frame) : 0.0);
		    readout.label->text = text;
	    });
}
