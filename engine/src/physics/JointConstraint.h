#pragma once

#include "eng/ConfigurableJoint.h"

#include <BulletDynamics/ConstraintSolver/btTypedConstraint.h>

#include <array>
#include <cstddef>

namespace eng::physics
{

/// What one joint asks of the solver, refreshed from its component before
/// every step.
struct JointSettings
{
	/// Joint frame in each body's centre-of-mass frame (B: the world when
	/// the joint has no connected body).
	btTransform frameA = btTransform::getIdentity();
	btTransform frameB = btTransform::getIdentity();
	std::array<EJointMotion, 3> linear{EJointMotion::Locked, EJointMotion::Locked, EJointMotion::Locked};
	std::array<EJointMotion, 3> angular{EJointMotion::Locked, EJointMotion::Locked, EJointMotion::Locked};
	float linearLimit = 0.0f;
	/// Radians, measured like the target rotation.
	float lowTwist = -SIMD_PI;
	float highTwist = SIMD_PI;
	float swingY = SIMD_PI;
	float swingZ = SIMD_PI;
	btQuaternion target = btQuaternion::getIdentity();
	JointDrive drive;
};

/// One constraint per joint: point rows for the linear axes, and for the
/// angular axes hard rows (locked), limit rows and three soft drive rows.
///
/// A drive row is an implicit spring-damper (soft constraint): with substep
/// h, spring k and damper c its error reduction is h·k / (h·k + c) and its
/// softness 1 / (h·(h·k + c)) per unit of impulse. Bullet adds a row's cfm
/// unscaled, so the softness is handed to DriveSolver, which folds it into
/// the row's effective mass the way Bullet treats contact softness and warm
/// starts the row from the last substep's impulse.
/// Based on: Erin Catto, "Soft Constraints" (GDC 2011).
class JointConstraint final : public btTypedConstraint
{
public:
	/// Tag in btTypedConstraint's user type so the solver can find ours.
	static constexpr int cUserType = 0x52b0;
	static constexpr int cMaxRows = 12;
	/// Warm-start slots: 0-2 linear axes, 3-5 angular locks and drives, 6-8 angular limits.
	static constexpr int cSlots = 9;

	JointConstraint(btRigidBody& bodyA, btRigidBody& bodyB);
	explicit JointConstraint(btRigidBody& bodyA);

	JointSettings settings;

	void getInfo1(btConstraintInfo1* info) override;
	void getInfo2(btConstraintInfo2* info) override;
	void setParam(int, btScalar, int) override {}
	btScalar getParam(int, int) const override { return 0; }

	// --- Used by DriveSolver --------------------------------------------------
	struct Row
	{
		bool linear = false;
		int axis = 0;          ///< 0..2 along the joint frame
		bool drive = false;    ///< soft drive row
		int slot = 0;          ///< which warm-start impulse the row keeps (see cSlots)
		btScalar softness = 0; ///< impulse softness of a drive row
		btVector3 direction;   ///< world direction (linear or angular)
	};
	int GetRowCount() const { return m_rowCount; }
	const Row& GetRow(int i) const { return m_rows[static_cast<size_t>(i)]; }
	/// Impulse a row slot ended the last substep with.
	btScalar GetWarmImpulse(int slot) const { return m_warmImpulse[static_cast<size_t>(slot)]; }
	/// Called by the solver after each substep with every row's impulse.
	void StoreImpulses(const btScalar* impulses, btScalar substepSeconds);

	/// Constraint force and torque on body A over the last substep, world frame.
	const btVector3& GetForce() const { return m_force; }
	const btVector3& GetTorque() const { return m_torque; }
	/// Forget warm-start impulses (after a rebuild or a teleport).
	void ResetWarmStart();

	/// Locked on all six axes between two moving bodies (a weapon in a hand,
	/// a spear stuck in a body). A weld has no rows: DriveSolver keeps its
	/// two bodies in one rigid motion instead.
	bool IsWeld() const;
	/// Records what a weld passed between its bodies over the last substep.
	void StoreWeldImpulse(const btVector3& impulse, const btVector3& angularImpulse, btScalar substepSeconds);

	/// Moves the bodies apart or together, in proportion to their inverse
	/// masses, so that the anchors meet again along the locked (and
	/// overstretched limited) linear axes, all but slop metres. Velocities
	/// are left alone. Returns the gap it found.
	btScalar ProjectAnchors(btScalar slop);

private:
	/// A row as the poses give it, before the substep's length turns its
	/// error into a speed and a drive's force into an impulse.
	struct PendingRow
	{
		Row row;
		btScalar offset = 0; ///< how far the row is from where it wants to be, metres or radians
		btScalar lower = -SIMD_INFINITY;
		btScalar upper = SIMD_INFINITY;
	};
	/// Rows and their errors from the bodies' poses, once per substep.
	void Plan();
	void AddRow(const PendingRow& row);

	std::array<PendingRow, cMaxRows> m_plan{};
	std::array<Row, cMaxRows> m_rows{};
	int m_rowCount = 0;
	std::array<btScalar, cSlots> m_warmImpulse{};
	btVector3 m_force{0, 0, 0};
	btVector3 m_torque{0, 0, 0};
	btVector3 m_pivotA{0, 0, 0}; ///< world pivot on A for the linear rows
	btVector3 m_pivotB{0, 0, 0};
};

} // namespace eng::physics
