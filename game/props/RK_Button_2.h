#pragma once

#include "props/PressButton.h"

#include "eng/Object.h"

#include <vector>

namespace Rukkus
{

/// The laser switch: the first press switches its lasers off, the next one
/// on again.
class RK_Button_2 : public PressButton
{
public:
	std::vector<eng::Ref<eng::SceneObject>> lasers;

	static void Register(eng::ComponentRegistry& registry);

protected:
	void Action() override;
};

} // namespace Rukkus
