#include "profile/RegisterProfileComponents.h"

#include "profile/CharacterSaver.h"
#include "profile/CharacterStatsManager.h"
#include "profile/SettingValueManager.h"

#include "eng/ComponentRegistry.h"

namespace Rukkus
{

void RegisterProfileComponents(eng::ComponentRegistry& registry)
{
	registry.Register<CharacterStatsManager>("CharacterStatsManager");
	registry.Register<SettingValueManager>("SettingValueManager");
	using S = CharacterSaver;
	registry.Register<S>("CharacterSaver")
	    .Field("CHOOSENHAIRKEY", &S::CHOOSENHAIRKEY)
	    .Field("CHOOSENFACIALHAIRKEY", &S::CHOOSENFACIALHAIRKEY)
	    .Field("CHOOSENGLOVECOLORKEY", &S::CHOOSENGLOVECOLORKEY)
	    .Field("CHOOSETOPCOLORKEY", &S::CHOOSETOPCOLORKEY)
	    .Field("CHOOSENPANTCOLORKEY", &S::CHOOSENPANTCOLORKEY)
	    .Field("CHOOSENTRUNKCOLORKEY", &S::CHOOSENTRUNKCOLORKEY)
	    .Field("CHOOSENSHOECOLORKEY", &S::CHOOSENSHOECOLORKEY)
	    .Field("CHOOSENCOLORKEY", &S::CHOOSENCOLORKEY)
	    .Field("CHOOSENHAT", &S::CHOOSENHAT);
}

} // namespace Rukkus
