#pragma once

#include "menus/Costume.h"

#include "eng/ComponentRegistry.h"
#include "eng/MeshRenderer.h"
#include "eng/PresentationFields.h"

namespace Rukkus
{

/// Registers the costume's lists among the fields of T, a component that is
/// a Costume, so scene data fills them by the same names on every such kind
/// (the renderer and material codecs come with it).
template <class T> void RegisterCostumeFields(eng::ComponentTypeBuilder<T>& builder)
{
	builder.Field("skinMesh", &T::skinMesh)
	    .Field("skinMaterial", &T::skinMaterial)
	    .Field("leftShoulder", &T::leftShoulder)
	    .Field("rightShoulder", &T::rightShoulder)
	    .Field("leftKnee", &T::leftKnee)
	    .Field("rightKnee", &T::rightKnee)
	    .Field("headArmor", &T::headArmor);
}

} // namespace Rukkus
