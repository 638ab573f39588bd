/*
 * Fills one registry with physics, presentation and game components on the first call and returns
 * that same object on every later call.
 */
#include "GameRegistry.h"

#include "GameComponents.h"

#include "eng/PhysicsWorld.h"
#include "eng/PresentationComponents.h"

namespace gametest
{

const eng::ComponentRegistry& GameRegistry()
{
	static const eng::ComponentRegistry registry = []
	{
		eng::ComponentRegistry r;
		eng::RegisterPhysicsComponents(r);
		eng::RegisterPresentationComponents(r);
		Rukkus::RegisterGameComponents(r);
		return r;
	}();
	return registry;
}

} // namespace gametest
