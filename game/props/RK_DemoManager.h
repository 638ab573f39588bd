#pragma once

#include "eng/Component.h"
#include "eng/Object.h"

namespace eng
{
class ComponentRegistry;
} // namespace eng

namespace Rukkus
{

class RK_Dependencies;

/// The keys of a practice scene: restart it (R), leave for the practice menu
/// (Escape), switch the player's movement mode (M), and, in a scene without
/// a fighter, toggle slow motion (N).
class RK_DemoManager : public eng::Component
{
public:
	/// Makes the component known to the scene loader with the fields scene data may set.
	static void Register(eng::ComponentRegistry& registry);

	/// The player's fighter, whose input snapshot is read; none reads the keyboard.
	eng::Ref<RK_Dependencies> dependencies;
	bool canChangeMoveMode = true;
	bool canRestart = true;
	bool canExitToMenu = true;

	/// After every other per-frame update.
	void OnLateUpdate() override;

private:
	void Restart() const;
	void ExitToMenu() const;
};

} // namespace Rukkus
