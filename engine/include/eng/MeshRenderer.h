#pragma once

#include "eng/Component.h"
#include "eng/Material.h"
#include "eng/Mesh.h"

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace eng
{

/// Draws its object as a combination of primitive shapes with one material.
///
/// Scene data fills shapes and material; code may replace the material at
/// run time (SetMaterial), which takes effect in the next drawn frame.
class MeshRenderer : public Component
{
public:
	std::vector<ShapePart> shapes;
	/// The look of every shape without its own colour; grey when none.
	MaterialRef material;
	bool castShadows = true;

	void SetMaterial(MaterialRef newMaterial) { material = std::move(newMaterial); }
	/// The combined mesh of shapes, built when first asked for after a change.
	std::shared_ptr<const MeshData> GetMesh() const;

private:
	mutable std::shared_ptr<const MeshData> m_mesh;
	mutable size_t m_builtShapeCount = 0;
};

} // namespace eng
