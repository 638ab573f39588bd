#pragma once

#include "core/Singleton.h"

namespace Rukkus
{

/// The match state of the scene. Unlike other singletons it does not remove a
/// second instance: the instance is whichever the first GetInstance finds.
class GameManager : public Singleton<GameManager>
{
public:
	void OnCreate() override {}
};

} // namespace Rukkus
