/*
 * Binds field names to the members of the shared container singleton, so that scene data can fill
 * them.
 */
#include "core/CointainerManager.h"

#include "eng/ComponentRegistry.h"

namespace Rukkus
{

void CointainerManager::Register(eng::ComponentRegistry& registry)
{
	using C = CointainerManager;
	// The strings, odd spellings included, are what the registry is given: a member can be renamed
	// freely, but changing its string means changing the scene data too.
	registry.Register<C>("CointainerManager")
	    .Field("weaponContainer", &C::weaponContainer)
	    .Field("dismemberContainer", &C::dismemberContainer)
	    .Field("stainContainer", &C::stainContainer)
	    .Field("shellContainer", &C::shellContainer)
	    .Field("collecctibleContainer", &C::collecctibleContainer)
	    .Field("particleContainer", &C::particleContainer)
	    .Field("audioContainer", &C::audioContainer)
	    .Field("equipIndicator", &C::equipIndicator)
	    .Field("deathCanvas", &C::deathCanvas)
	    .Field("resetPos", &C::resetPos)
	    .Field("particlePoint", &C::particlePoint)
	    .Field("resetAudio", &C::resetAudio)
	    .Field("weaponList", &C::weaponList);
}

} // namespace Rukkus
