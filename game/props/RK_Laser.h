#pragma once

#include "props/SparkProp.h"

namespace Rukkus
{

/// A laser beam: whatever body part enters its volume is cut off, with sparks
/// at the point of the part nearest the beam's centre.
class RK_Laser : public SparkProp
{
public:
	void OnTriggerEnter(eng::Collider& other) override;

	static void Register(eng::ComponentRegistry& registry);
};

} // namespace Rukkus
