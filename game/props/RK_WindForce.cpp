/*
 * Pushes the bodies in a trigger volume upwards. m_pushed, emptied on each fixed update, lets
 * OnTriggerStay recognise a body it has already met through another collider.
 */
#include "props/RK_WindForce.h"

#include "eng/Collider.h"
#include "eng/ComponentRegistry.h"
#include "eng/RigidBody.h"

#include <algorithm>

namespace Rukkus
{

void RK_WindForce::OnFixedUpdate() { m_pushed.clear(); }

void RK_WindForce::OnTriggerStay(eng::Collider& other)
{
	eng::RigidBody* body = other.GetAttachedRigidBody();
	if (body == nullptr || std::find(m_pushed.begin(), m_pushed.end(), body) != m_pushed.end())
		return;
	m_pushed.emplace_back(body);
	// Scaling by mass makes the acceleration equal for all: at windForce 9.81 a 2 kg body gets
	// 19.62 N.
	body->AddForce({0.0f, body->mass * windForce, 0.0f}, eng::EForceMode::Force);
}

void RK_WindForce::Register(eng::ComponentRegistry& registry)
{
	registry.Register<RK_WindForce>("RK_WindForce").Field("windForce", &RK_WindForce::windForce);
}

} // namespace Rukkus
