#include "GameComponents.h"

#include "body/RK_Dependencies.h"
#include "body/RK_Player.h"
#include "body/RK_State.h"
#include "camera/RegisterCameraComponents.h"
#include "control/RegisterAttackComponents.h"
#include "control/RegisterControlComponents.h"
#include "core/CointainerManager.h"
#include "damage/RegisterImpactComponents.h"
#include "effects/RegisterEffectsComponents.h"
#include "input/RK_Inputs.h"
#include "input/RegisterTouchComponents.h"
#include "match/RegisterMatchComponents.h"
#include "menus/RegisterMenuComponents.h"
#include "motion/RK_Procedural.h"
#include "motion/RegisterMotionComponents.h"
#include "profile/RegisterProfileComponents.h"
#include "props/RegisterPropsComponents.h"
#include "weapons/RegisterWeaponComponents.h"

#include "eng/ComponentRegistry.h"

#include <string>

namespace Rukkus
{

namespace
{

void RegisterCore(eng::ComponentRegistry& registry)
{
	using C = CointainerManager;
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

void RegisterBody(eng::ComponentRegistry& registry)
{
	using D = RK_Dependencies;
	registry.Register<D>("RK_Dependencies")
	    .Field("inputs", &D::inputs)
	    .Field("state", &D::state)
	    .Field("player", &D::player)
	    .Field("procedural", &D::procedural);

	using P = RK_Player;
	auto player = registry.Register<P>("RK_Player");
	for (const P::PartFields& part : P::Parts())
	{
		const std::string name(part.name);
		player.Field(name + "Physics", part.physics)
		    .Field(name + "Joint", part.joint)
		    .Field(name + "Spring", part.spring)
		    .Field(name + "Damper", part.damper);
	}
	player.Field("noSpring", &P::noSpring)
	    .Field("noDamper", &P::noDamper)
	    .Field("armsPoseSpring", &P::armsPoseSpring)
	    .Field("armsPoseDamper", &P::armsPoseDamper)
	    .Field("armsRelaxSpring", &P::armsRelaxSpring)
	    .Field("armsRelaxDamper", &P::armsRelaxDamper)
	    .Field("bodyPoseSpring", &P::bodyPoseSpring)
	    .Field("bodyPoseDamper", &P::bodyPoseDamper)
	    .Field("grabSpring", &P::grabSpring)
	    .Field("grabDamper", &P::grabDamper)
	    .Field("ragdollSpring", &P::ragdollSpring)
	    .Field("ragdollDamper", &P::ragdollDamper)
	    .Field("playerContainer", &P::playerContainer);

	using S = RK_State;
	registry.Register<S>("RK_State")
	    .Field("dependencies", &S::dependencies)
	    .Field("groundCheckHeight", &S::groundCheckHeight)
	    .Field("groundCheckRadius", &S::groundCheckRadius)
	    .Field("groundLayer", &S::groundLayer)
	    .Field("balanceRecoverySpeed", &S::balanceRecoverySpeed)
	    .Field("active", &S::active)
	    .Field("balanced", &S::balanced)
	    .Field("isGrounded", &S::isGrounded)
	    .Field("reactForce", &S::reactForce)
	    .Field("reactRequiredForce", &S::reactRequiredForce)
	    .Field("impactRequiredKo", &S::impactRequiredKo)
	    .Field("KnockReactForce", &S::KnockReactForce)
	    .Field("ragdollModeDuration", &S::ragdollModeDuration)
	    .Field("recoverySpeed", &S::recoverySpeed)
	    .Field("maxRiseSpeed", &S::maxRiseSpeed)
	    .Field("maxLungeSpeed", &S::maxLungeSpeed)
	    .Field("isAlive", &S::isAlive)
	    .Field("particleContainer", &S::particleContainer)
	    .Field("impactParticle", &S::impactParticle)
	    .Field("knockedOutParticle", &S::knockedOutParticle)
	    .Field("koStarsParticle", &S::koStarsParticle)
	    .Field("deathScreen", &S::deathScreen);
}

void RegisterInput(eng::ComponentRegistry& registry)
{
	using I = RK_Inputs;
	registry.Register<I>("RK_Inputs")
	    .Field("dependencies", &I::dependencies)
	    .Field("simpleAI", &I::simpleAI)
	    .Field("isMobileMode", &I::isMobileMode)
	    .Field("isBoss", &I::isBoss)
	    .Field("stompSfx", &I::stompSfx)
	    .Field("strafeDuration", &I::strafeDuration)
	    .Field("attackRange", &I::attackRange)
	    .Field("retreatRange", &I::retreatRange);
}

} // namespace

void RegisterGameComponents(eng::ComponentRegistry& registry)
{
	RegisterCore(registry);
	RegisterBody(registry);
	RegisterInput(registry);
	RegisterTouchComponents(registry);
	RegisterMotionComponents(registry);
	RegisterControlComponents(registry);
	RegisterAttackComponents(registry);
	RegisterImpactComponents(registry);
	RegisterWeaponComponents(registry);
	RegisterCameraComponents(registry);
	RegisterProfileComponents(registry);
	RegisterMatchComponents(registry);
	RegisterMenuComponents(registry);
	RegisterPropsComponents(registry);
	RegisterEffectsComponents(registry);
}

} // namespace Rukkus
