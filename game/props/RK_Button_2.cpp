#include "props/RK_Button_2.h"

#include "eng/ComponentRegistry.h"
#include "eng/SceneObject.h"

namespace Rukkus
{

void RK_Button_2::Action()
{
	// isReverseButton flips after the action: set, the lasers were off.
	for (const eng::Ref<eng::SceneObject>& laser : lasers)
		if (eng::SceneObject* beam = laser.Get())
			beam->SetActive(isReverseButton);
}

void RK_Button_2::Register(eng::ComponentRegistry& registry)
{
	registry.Register<RK_Button_2>("RK_Button_2").Inherits<PressButton>().Field("lasers", &RK_Button_2::lasers);
}

} // namespace Rukkus
