#pragma once

#include "ui/UiDrawList.h"

#include "eng/Material.h"
#include "eng/Matrix.h"
#include "eng/Mesh.h"

#include <memory>
#include <vector>

namespace eng
{

/// Everything one frame draws, gathered from the scene by the RenderSystem
/// and handed to whichever backend is installed.
struct RenderFrame
{
	struct MeshItem
	{
		std::shared_ptr<const MeshData> mesh;
		Mat4 model;
		/// Inverse transpose of the model's rotation and scale (for normals).
		Mat4 normalMatrix;
		Material material;
		bool castShadows = true;
	};
	/// Camera-facing quads: round sprites (round true) and line segments.
	struct QuadVertex
	{
		Vec3 position;
		Color color;
		Vec2 uv; ///< -1..1 across a round sprite; 0 for solid quads
	};

	Mat4 view;
	Mat4 projection;
	Vec3 cameraPosition;
	Quat cameraRotation;
	float fieldOfView = 60.0f;
	bool hasCamera = false;

	Vec3 sunDirection{0.3f, -0.8f, 0.5f}; ///< the way the light travels
	Color sunColor{1, 1, 1, 1};
	bool sunShadows = true;
	float shadowRange = 18.0f;

	Color skyTop;
	Color skyHorizon;
	Color ground;
	float ambient = 0.5f;
	bool fog = true;
	float fogStart = 35.0f;
	float fogEnd = 160.0f;

	std::vector<MeshItem> meshes;
	/// Triangles, three vertices each.
	std::vector<QuadVertex> blended;
	std::vector<QuadVertex> additive;
	UiDrawList ui;
};

/// Draws frames: the GL renderer in a window, nothing in headless runs.
class RenderBackend
{
public:
	virtual ~RenderBackend() = default;
	/// Size of the drawable area in pixels.
	virtual Vec2 GetScreenSize() const = 0;
	virtual void Render(const RenderFrame& frame) = 0;
};

} // namespace eng
