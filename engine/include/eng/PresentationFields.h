#pragma once

// Scene data for the presentation types, so that engine and game components
// can have fields of them:
//   material:  "SkinDark" (a registered material) or
//              {"name": "Skin", "color": [0.9, 0.7, 0.6], "pattern": "Stripes",
//               "patternColor": [...], "patternScale": 4, "smoothness": 0.2,
//               "emission": [0, 0, 0], "unlit": false}
//   shape:     {"shape": "Capsule", "size": [0.3, 0.9, 0.3], "position": [0, 0.5, 0],
//               "rotation": [0, 0, 90], "color": [1, 0.8, 0.7]}  (color optional)
//   binding:   {"target": "Managers", "action": "MainMenuManager.OpenSetting", "argument": true}
//   animation: {"name": "Scored", "loop": false, "keys": [[0, 1, 1], [0.1, 1.4, 1], [0.3, 1, 1]]}
//              (keys are [seconds, scale, alpha])

#include "eng/FieldCodec.h"
#include "eng/Material.h"
#include "eng/Mesh.h"
#include "eng/UiActions.h"
#include "eng/UiAnimator.h"

namespace eng
{

/// Reads a material given inline in data (see above).
bool DecodeMaterial(const Json& value, Material& out, FieldReader& reader);

template <> struct FieldCodec<MaterialRef>
{
	static bool Decode(const Json& value, MaterialRef& out, FieldReader& reader);
};
template <> struct FieldCodec<ShapePart>
{
	static bool Decode(const Json& value, ShapePart& out, FieldReader& reader);
};
template <> struct FieldCodec<UiBinding>
{
	static bool Decode(const Json& value, UiBinding& out, FieldReader& reader);
};
template <> struct FieldCodec<UiAnimationState>
{
	static bool Decode(const Json& value, UiAnimationState& out, FieldReader& reader);
};

} // namespace eng
