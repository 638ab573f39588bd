#pragma once

#include "eng/Component.h"
#include "eng/Material.h"
#include "eng/Object.h"

#include <vector>

namespace eng
{
class ComponentRegistry;
class MeshRenderer;
class SceneObject;
} // namespace eng

namespace Rukkus
{

/// Dresses an enemy at random at its first frame, so that no two enemies of
/// a wave look alike: maybe a pair of shoulder pieces, a head piece and a
/// pair of knee pieces, and a skin, a trouser and an eyebrow colour.
///
/// A group of n pieces is worn with the chance n / (n + 10); left and right
/// pieces always match.
class EnemyRandomizer : public eng::Component
{
public:
	/// Makes the component known to the scene loader with the fields scene data may set.
	static void Register(eng::ComponentRegistry& registry);

	/// Shoulder pieces, all hidden in the template; left and right by the same index.
	std::vector<eng::Ref<eng::SceneObject>> leftShoulderArmor;
	std::vector<eng::Ref<eng::SceneObject>> rightShoulderArmor;
	std::vector<eng::Ref<eng::SceneObject>> headArmor;
	/// Knee pieces; right and left by the same index.
	std::vector<eng::Ref<eng::SceneObject>> kneeCapRight;
	std::vector<eng::Ref<eng::SceneObject>> kneeCapLeft;
	/// The skin, trouser and eyebrow renderers, each group recoloured with
	/// one material of its list.
	std::vector<eng::Ref<eng::MeshRenderer>> meshRenderers;
	std::vector<eng::Ref<eng::MeshRenderer>> meshPant;
	std::vector<eng::Ref<eng::MeshRenderer>> meshEyebrow;
	std::vector<eng::MaterialRef> skinMaterial;
	std::vector<eng::MaterialRef> pantMaterial;
	std::vector<eng::MaterialRef> eyebrowMaterial;

	void OnStart() override;

	/// Draws that improve the odds of wearing nothing over a whole group.
	static constexpr int cBareDraws = 10;
};

} // namespace Rukkus
