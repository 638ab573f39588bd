#include "eng/CameraShake.h"

#include "eng/Camera.h"
#include "eng/Engine.h"

#include <cmath>

namespace eng
{

namespace
{

// Metres of sway and degrees of roll per unit of strength at the start.
constexpr float cSwayPerStrength = 0.004f;
constexpr float cRollPerStrength = 0.03f;

} // namespace

void CameraShake::Shake(float strength)
{
	const float current = IsShaking() ? m_strength * m_remaining / duration : 0.0f;
	if (strength <= current)
		return;
	m_strength = strength;
	m_remaining = duration;
}

void CameraShake::ShakeMain(Scene& scene, float strength)
{
	Camera* camera = Camera::GetMain(scene);
	if (camera == nullptr)
		return;
	auto* shake = camera->GetComponent<CameraShake>();
	if (shake == nullptr)
		shake = &camera->GetSceneObject().AddComponent<CameraShake>();
	shake->Shake(strength);
}

void CameraShake::OnUpdate()
{
	if (!IsShaking())
		return;
	const float dt = GetScene().GetEngine().GetTime().deltaTime;
	m_remaining = std::max(m_remaining - dt, 0.0f);
	m_phase += dt * frequency * 2.0f * cPi;
}

Vec3 CameraShake::GetOffset() const
{
	if (!IsShaking())
		return {};
	const float amount = m_strength * cSwayPerStrength * (m_remaining / duration);
	// Two incommensurate sways so the shake does not look like a line.
	return {amount * std::sin(m_phase), amount * std::sin(m_phase * 1.37f + 1.0f), 0.0f};
}

float CameraShake::GetRollDegrees() const
{
	if (!IsShaking())
		return 0.0f;
	return m_strength * cRollPerStrength * (m_remaining / duration) * std::sin(m_phase * 0.71f + 2.0f);
}

} // namespace eng
