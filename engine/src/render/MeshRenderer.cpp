#include "eng/MeshRenderer.h"

namespace eng
{

std::shared_ptr<const MeshData> MeshRenderer::GetMesh() const
{
	// Scene data writes shapes directly; a changed count also means a rebuild.
	if (m_mesh == nullptr || m_builtShapeCount != shapes.size())
	{
		m_mesh = std::make_shared<const MeshData>(BuildMesh(shapes));
		m_builtShapeCount = shapes.size();
	}
	return m_mesh;
}

} // namespace eng
