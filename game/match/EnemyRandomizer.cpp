#include "match/EnemyRandomizer.h"

#include "core/UniformDraw.h"

#include "eng/MeshRenderer.h"
#include "eng/SceneObject.h"

namespace Rukkus
{

namespace
{

using Pieces = std::vector<eng::Ref<eng::SceneObject>>;

int Count(const auto& list) { return static_cast<int>(list.size()); }

/// Shows the piece at index and hides the others; an index past the end
/// hides them all.
void ShowOnly(const Pieces& pieces, int index)
{
	for (int i = 0; i < Count(pieces); ++i)
		if (eng::SceneObject* piece = pieces[i].Get())
			piece->SetActive(i == index);
}

/// One draw for a left and right group, so that a pair always matches.
void ShowPair(const Pieces& first, const Pieces& second)
{
	const int index = DrawBelow(0, Count(first) + EnemyRandomizer::cBareDraws);
	ShowOnly(first, index);
	ShowOnly(second, index);
}

void Recolour(const std::vector<eng::Ref<eng::MeshRenderer>>& renderers, const std::vector<eng::MaterialRef>& choices)
{
	if (choices.empty())
		return;
	const eng::MaterialRef& chosen = choices[DrawBelow(0, Count(choices))];
	for (const eng::Ref<eng::MeshRenderer>& renderer : renderers)
		if (eng::MeshRenderer* mesh = renderer.Get())
			mesh->SetMaterial(chosen);
}

} // namespace

void EnemyRandomizer::OnStart()
{
	ShowPair(leftShoulderArmor, rightShoulderArmor);
	ShowOnly(headArmor, DrawBelow(0, Count(headArmor) + cBareDraws));
	ShowPair(kneeCapRight, kneeCapLeft);
	Recolour(meshRenderers, skinMaterial);
	Recolour(meshPant, pantMaterial);
	Recolour(meshEyebrow, eyebrowMaterial);
}

} // namespace Rukkus
