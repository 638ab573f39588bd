#pragma once

#include "eng/Component.h"
#include "eng/Object.h"
#include "eng/SceneObject.h"

#include <cstdint>

namespace eng
{
class ComponentRegistry;
} // namespace eng

namespace Rukkus
{

class RK_Dependencies;
enum class EBodyPart : uint8_t;

/// Cuts body parts off a fighter. A sever makes the cut part and every part
/// beyond it limp, lets go of the joint that held it, moves the cut parts
/// under the scene's dismember container and shows the wounds of that cut.
/// Losing the head or the trunk kills at once, losing both legs stops walking,
/// and losing enough limbs kills. A part counts as cut off exactly when its
/// own joint has no connected body; parts beyond it keep their joints.
///
/// Switching the component off (its enabled flag) makes every sever request
/// do nothing.
class RK_Dismemberment : public eng::Component
{
public:
	/// Makes the component known to the scene loader with the fields scene data may set.
	static void Register(eng::ComponentRegistry& registry);

	eng::Ref<RK_Dependencies> dependencies;
	/// Impulse given to a part severed by a contact, default 5.
	float dismemberForce = 5.0f;
	/// Contact speed at or above which a contact severs, default 350.
	float dismemberRequiredForce = 350.0f;
	/// Parent of severed body parts; from CointainerManager unless set.
	eng::Ref<eng::SceneObject> dismemberContainer;
	/// Hidden wound objects, two a part: on the cut part and on the body.
	eng::Ref<eng::SceneObject> bodyLowerSelfWound, bodyLowerOtherWound;
	eng::Ref<eng::SceneObject> bodyUpperSelfWound, bodyUpperOtherWound;
	eng::Ref<eng::SceneObject> headSelfWound, headOtherWound;
	eng::Ref<eng::SceneObject> armLeftSelfWound, armLeftOtherWound;
	eng::Ref<eng::SceneObject> armRightSelfWound, armRightOtherWound;
	eng::Ref<eng::SceneObject> handLeftSelfWound, handLeftOtherWound;
	eng::Ref<eng::SceneObject> handRightSelfWound, handRightOtherWound;
	eng::Ref<eng::SceneObject> legLeftSelfWound, legLeftOtherWound;
	eng::Ref<eng::SceneObject> legRightSelfWound, legRightOtherWound;
	eng::Ref<eng::SceneObject> footLeftSelfWound, footLeftOtherWound;
	eng::Ref<eng::SceneObject> footRightSelfWound, footRightOtherWound;

	/// Takes the scene's container unless the fighter has its own.
	void OnStart() override;
	/// The leg and death rules, after every other per-frame update.
	void OnLateUpdate() override;

	void BodyLowerSever();
	void BodyUpperSever();
	void HeadSever();
	void ArmLeftSever();
	void ArmRightSever();
	void HandLeftSever();
	void HandRightSever();
	void LegLeftSever();
	void LegRightSever();
	void FootLeftSever();
	void FootRightSever();

	/// Whether a body part's object hangs directly under the dismember container.
	bool IsSevered(const eng::SceneObject& part) const;

	/// One cut: the part whose joint lets go, the parts that go with it (the
	/// cut part first), its wounds, and whether it kills.
	struct Cut;

private:
	void Sever(const Cut& cut);
	/// The part's own joint no longer holds it to the body.
	bool IsCutOff(EBodyPart part) const;
};

} // namespace Rukkus
