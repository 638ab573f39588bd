#pragma once

#include "props/SparkProp.h"

namespace Rukkus
{

/// A spinning blade: it cuts off the body part it meets and throws whatever
/// it touches away from its centre.
class RK_Disc : public SparkProp
{
public:
	/// Impulse in N·s given to what the disc touches, default 50.
	float repelForce = 50.0f;

	void OnCollisionEnter(const eng::Collision& collision) override;

	static void Register(eng::ComponentRegistry& registry);
};

} // namespace Rukkus
