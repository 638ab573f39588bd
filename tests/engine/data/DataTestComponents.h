#pragma once

#include "eng/Component.h"
#include "eng/ComponentRegistry.h"
#include "eng/FieldCodec.h"
#include "eng/Layers.h"
#include "eng/Math.h"
#include "eng/Object.h"
#include "eng/SceneObject.h"

#include <cstdint>
#include <string>
#include <vector>

namespace datatest
{

enum class EMode : int
{
	Idle = 0,
	Chase = 1
};

/// A component with a field of every kind scene data can fill.
struct Probe : eng::Component
{
	float speed = 1.0f;
	int count = 0;
	uint8_t small = 0;
	bool flag = false;
	std::string label;
	EMode mode = EMode::Idle;
	eng::Vec2 v2;
	eng::Vec3 v3;
	eng::Quat rotation;
	eng::Color color;
	eng::LayerMask mask;
	eng::Ref<eng::SceneObject> target;
	eng::Ref<Probe> other;
	eng::Ref<eng::Component> any;
	eng::TemplateRef effect;
	std::vector<eng::Ref<eng::SceneObject>> targets;
	std::vector<float> weights;

	/// What OnCreate saw: fields filled and the referenced object built.
	float speedAtCreate = -1.0f;
	std::string targetNameAtCreate;
	void OnCreate() override
	{
		speedAtCreate = speed;
		targetNameAtCreate = target ? target->name : "";
	}
};

/// Inherits Probe's fields.
struct Hunter : Probe
{
	float range = 2.0f;
};

struct Marker : eng::Component
{
	int id = 0;
};

/// A module's own field type, taught to the loader through its codec.
struct Rgb8
{
	int r = 0, g = 0, b = 0;
};

/// A file under the data folder, as a sound clip would be named.
struct ClipRef
{
	std::string path;
};

struct Painter : eng::Component
{
	Rgb8 paint;
	ClipRef clip;
};

/// Records what the game sees of the devices, frame by frame, moves its
/// object by all of it (so the world's state follows the input), and may ask
/// for a scene load on a given frame.
struct Recorder : eng::Component
{
	std::string loadScene;
	int loadAtFrame = -1;

	int frames = 0;
	std::vector<float> wDownTimes; ///< game time of the frames where W went down
	std::vector<float> wUpTimes;
	int framesWithMouseLeftHeld = 0;
	eng::Vec2 mouseTotal;
	eng::Vec2 scrollTotal;
	void OnUpdate() override;
};

void RegisterDataTestComponents(eng::ComponentRegistry& registry);
/// One registry holding the test components, shared by the data tests.
eng::ComponentRegistry& DataTestRegistry();

} // namespace datatest

template <> struct eng::FieldCodec<datatest::Rgb8>
{
	static bool Decode(const eng::Json& value, datatest::Rgb8& out, eng::FieldReader& reader);
};

template <> struct eng::FieldCodec<datatest::ClipRef>
{
	static bool Decode(const eng::Json& value, datatest::ClipRef& out, eng::FieldReader& reader)
	{
		return reader.ResolveDataFile(value, out.path);
	}
};
