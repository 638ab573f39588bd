/*
 * Draws one index into the shield list and switches that object on, leaving the others as they
 * were.
 */
#include "match/EnemyShieldRandomizer.h"

#include "core/UniformDraw.h"

#include "eng/ComponentRegistry.h"
#include "eng/SceneObject.h"

namespace Rukkus
{

void EnemyShieldRandomizer::OnStart()
{
	// With no shields there is no index to draw.
	if (shields.empty())
		return;
	if (eng::SceneObject* shield = shields[DrawBelow(0, static_cast<int>(shields.size()))].Get())
		shield->SetActive(true);
}

void EnemyShieldRandomizer::Register(eng::ComponentRegistry& registry)
{
	registry.Register<EnemyShieldRandomizer>("EnemyShieldRandomizer").Field("shields", &EnemyShieldRandomizer::shields);
}

} // namespace Rukkus
