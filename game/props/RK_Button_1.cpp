/*
 * Calls Spawn on the linked spawner at each press PressButton accepts; without a spawner the press
 * still counts.
 */
#include "props/RK_Button_1.h"

#include "match/RK_EnemySpawner.h"

#include "eng/ComponentRegistry.h"

namespace Rukkus
{

void RK_Button_1::Action()
{
	if (RK_EnemySpawner* waves = spawner.Get())
		waves->Spawn();
}

void RK_Button_1::Register(eng::ComponentRegistry& registry)
{
	registry.Register<RK_Button_1>("RK_Button_1").Inherits<PressButton>().Field("spawner", &RK_Button_1::spawner);
}

} // namespace Rukkus
