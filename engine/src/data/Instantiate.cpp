/*
 * Builds a template's objects in one batch, then poses the first of them and returns it by
 * reference.
 */
#include "data/BlueprintBuilder.h"

#include "eng/Scene.h"
#include "eng/Template.h"

namespace eng
{

SceneObject& Scene::Instantiate(const Template& source, Vec3 position, Quat rotation, SceneObject* parent)
{
	BeginBatch();
	SceneObject& top = *BuildBlueprint(source.GetBlueprint(), *this, parent).front();
	top.SetPose(position, rotation);
	EndBatch();
	return top;
}

} // namespace eng
