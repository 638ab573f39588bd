#pragma once

#include "core/Singleton.h"

namespace Rukkus
{

/// The registry of the scene's enemies. Its creation handler does nothing, so
/// a second instance is not removed; the instance is whichever the first
/// GetInstance finds.
class EnemyManager : public Singleton<EnemyManager>
{
public:
	void OnCreate() override {}
};

} // namespace Rukkus
