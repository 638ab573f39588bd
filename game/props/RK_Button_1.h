#pragma once

#include "props/PressButton.h"

#include "eng/Object.h"

namespace Rukkus
{

class RK_EnemySpawner;

/// The wave button: every press brings another wave of enemies.
class RK_Button_1 : public PressButton
{
public:
	eng::Ref<RK_EnemySpawner> spawner;

	static void Register(eng::ComponentRegistry& registry);

protected:
	void Action() override;
};

} // namespace Rukkus
