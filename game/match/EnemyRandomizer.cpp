#include "match/EnemyRandomizer.h"

#include "core/ShowChoice.h"
#include "core/UniformDraw.h"

namespace Rukkus
{

namespace
{

int Count(const auto& list) { return static_cast<int>(list.size()); }

/// One draw for a left and right group, so that a pair always matches.
void ShowPair(const Pieces& first, const Pieces& second)
{
	const int index = DrawBelow(0, Count(first) + EnemyRandomizer::cBareDraws);
	ShowOnly(first, index);
	ShowOnly(second, index);
}

void Recolour(const Renderers& renderers, const Palette& choices)
{
	PutMaterial(renderers, choices, DrawBelow(0, Count(choices)));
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
