#include "physics/JointConstraint.h"

#include "physics/BulletMath.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <algorithm>
#include <cmath>

namespace eng::physics
{

namespace
{

/// Error reduction of the hard rows (locks, limits, the anchor) per substep.
constexpr btScalar cHardErp = btScalar(0.4);
/// Fastest the anchor rows pull a gap shut, m/s. A gap opened by code (a
/// fighter carried back onto the arena 20 m above the one it holds) would
/// otherwise fling the other body at 40 times the gap per second, 800 m/s
/// for 20 m; the projection after each substep's motion closes what this
/// leaves. Gaps of ordinary play, a few centimetres, stay far below it.
constexpr btScalar cMostAnchorPullSpeed = btScalar(10);

btVector3 Axis(const btMatrix3x3& basis, int i) { return basis.getColumn(i); }

/// How far an anchor offset o along one linear axis lies outside what the
/// axis allows, with the sign of o; 0 when it is inside.
btScalar LinearViolation(EJointMotion motion, btScalar o, btScalar limit)
{
	if (motion == EJointMotion::Locked)
		return o;
	if (motion == EJointMotion::Limited && o > limit)
		return o - limit;
	if (motion == EJointMotion::Limited && o < -limit)
		return o + limit;
	return 0;
}

btScalar InverseMassOf(const btRigidBody& body) { return body.isStaticOrKinematicObject() ? 0 : body.getInvMass(); }

void Translate(btRigidBody& body, const btVector3& by)
{
	body.getWorldTransform().getOrigin() += by;
	body.getInterpolationWorldTransform().getOrigin() += by;
}

} // namespace

JointConstraint::JointConstraint(btRigidBody& bodyA, btRigidBody& bodyB)
    : btTypedConstraint(MAX_CONSTRAINT_TYPE, bodyA, bodyB)
{
	setUserConstraintType(cUserType);
}

JointConstraint::JointConstraint(btRigidBody& bodyA) : btTypedConstraint(MAX_CONSTRAINT_TYPE, bodyA)
{
	setUserConstraintType(cUserType);
}

void JointConstraint::ResetWarmStart() { m_warmImpulse = {}; }

void JointConstraint::AddRow(const PendingRow& row)
{
	if (m_rowCount >= cMaxRows)
		return;
	m_plan[static_cast<size_t>(m_rowCount)] = row;
	m_rows[static_cast<size_t>(m_rowCount)] = row.row;
	++m_rowCount;
}

void JointConstraint::Plan()
{
	m_rowCount = 0;
	if (IsWeld())
		return;
	const btTransform worldA = m_rbA.getCenterOfMassTransform() * settings.frameA;
	const btTransform worldB = m_rbB.getCenterOfMassTransform() * settings.frameB;
	const btMatrix3x3& basisB = worldB.getBasis();
	m_pivotA = worldA.getOrigin();
	m_pivotB = worldB.getOrigin();

	// Linear axes: offset of A's anchor from B's along B's joint axes.
	const btVector3 offset = m_pivotA - m_pivotB;
	for (int i = 0; i < 3; ++i)
	{
		const EJointMotion motion = settings.linear[static_cast<size_t>(i)];
		if (motion == EJointMotion::Free)
			continue;
		const btVector3 n = Axis(basisB, i);
		const btScalar o = offset.dot(n);
		const btScalar violation = LinearViolation(motion, o, settings.linearLimit);
		if (motion == EJointMotion::Limited && violation == 0)
			continue;
		PendingRow row;
		row.row.linear = true;
		row.row.axis = i;
		row.row.slot = i;
		row.row.direction = n;
		row.offset = -violation;
		if (motion == EJointMotion::Limited)
			(violation > 0 ? row.upper : row.lower) = 0;
		AddRow(row);
	}

	const btQuaternion rotA = worldA.getRotation();
	const btQuaternion rotB = worldB.getRotation();

	// Locked angular axes hold the rotation the joint was built with.
	const btVector3 lockError = RotationVector(rotB * rotA.inverse());
	// The drive turns A's frame toward B's frame times Inverse(target).
	const btVector3 driveError = RotationVector(rotB * settings.target.inverse() * rotA.inverse());

	// Twist about x and swing of A's frame seen from B's frame. Limits are
	// written like targets, which sit at the inverse of this rotation.
	btQuaternion q = rotB.inverse() * rotA;
	if (q.w() < 0)
		q = btQuaternion(-q.x(), -q.y(), -q.z(), -q.w());
	const btScalar twist = btScalar(-2) * btAtan2(q.x(), q.w());
	btQuaternion twistRotation(q.x(), 0, 0, q.w());
	twistRotation.normalize();
	const btVector3 swing = RotationVector(q * twistRotation.inverse());
	const std::array<btScalar, 3> limitAngle{twist, -swing.y(), -swing.z()};

	const bool hasDrive = settings.drive.positionSpring > 0 || settings.drive.positionDamper > 0;

	for (int i = 0; i < 3; ++i)
	{
		const EJointMotion motion = settings.angular[static_cast<size_t>(i)];
		const btVector3 n = i == 0 ? Axis(worldA.getBasis(), 0) : Axis(basisB, i);
		if (motion == EJointMotion::Locked)
		{
			PendingRow row;
			row.row.axis = i;
			row.row.slot = 3 + i;
			row.row.direction = Axis(basisB, i);
			row.offset = lockError.dot(row.row.direction);
			AddRow(row);
			continue;
		}
		if (hasDrive)
		{
			PendingRow row;
			row.row.axis = i;
			row.row.drive = true;
			row.row.slot = 3 + i;
			row.row.direction = Axis(basisB, i);
			row.offset = driveError.dot(row.row.direction);
			AddRow(row);
		}
		if (motion != EJointMotion::Limited)
			continue;
		// The angle grows (in target terms) when A turns negatively about n.
		const btScalar angle = limitAngle[static_cast<size_t>(i)];
		btScalar low = i == 0 ? settings.lowTwist : -(i == 1 ? settings.swingY : settings.swingZ);
		btScalar high = i == 0 ? settings.highTwist : -low;
		if (low > high)
			std::swap(low, high);
		PendingRow row;
		row.row.axis = i;
		row.row.slot = 6 + i;
		row.row.direction = -n;
		if (angle > high)
		{
			row.offset = high - angle;
			row.upper = 0;
		}
		else if (angle < low)
		{
			row.offset = low - angle;
			row.lower = 0;
		}
		else
			continue;
		AddRow(row);
	}
}

bool JointConstraint::IsWeld() const
{
	auto locked = [](const std::array<EJointMotion, 3>& axes)
	{ return std::all_of(axes.begin(), axes.end(), [](EJointMotion m) { return m == EJointMotion::Locked; }); };
	return locked(settings.linear) && locked(settings.angular) && InverseMassOf(m_rbA) > 0 && InverseMassOf(m_rbB) > 0;
}

void JointConstraint::StoreWeldImpulse(const btVector3& impulse, const btVector3& angularImpulse,
                                       btScalar substepSeconds)
{
	m_force = impulse / substepSeconds;
	m_torque = angularImpulse / substepSeconds;
}

btScalar JointConstraint::ProjectAnchors(btScalar slop)
{
	const btScalar inverseA = InverseMassOf(m_rbA);
	const btScalar inverseB = InverseMassOf(m_rbB);
	if (inverseA + inverseB <= 0)
		return 0;
	const btTransform worldB = m_rbB.getCenterOfMassTransform() * settings.frameB;
	const btVector3 offset = m_rbA.getCenterOfMassTransform() * settings.frameA.getOrigin() - worldB.getOrigin();
	btVector3 error(0, 0, 0);
	for (int i = 0; i < 3; ++i)
	{
		const btVector3 n = Axis(worldB.getBasis(), i);
		error += n * LinearViolation(settings.linear[static_cast<size_t>(i)], offset.dot(n), settings.linearLimit);
	}
	const btScalar gap = error.length();
	if (gap <= slop)
		return gap;
	// Moving the centres of mass alone keeps the pair's common centre of
	// mass where it is, and closes the gap exactly whatever its size.
	const btVector3 correction = error * ((gap - slop) / (gap * (inverseA + inverseB)));
	if (inverseA > 0)
		Translate(m_rbA, -correction * inverseA);
	if (inverseB > 0)
		Translate(m_rbB, correction * inverseB);
	return gap;
}

void JointConstraint::getInfo1(btConstraintInfo1* info)
{
	// The solver asks for the row count, then, with the bodies where they
	// were, for the rows: the plan made here serves both.
	Plan();
	info->m_numConstraintRows = m_rowCount;
	info->nub = 0;
}

void JointConstraint::getInfo2(btConstraintInfo2* info)
{
	const btScalar h = 1 / info->fps;
	const JointDrive& drive = settings.drive;
	const bool hasDrive = drive.positionSpring > 0 || drive.positionDamper > 0;
	const btScalar hk = h * drive.positionSpring;
	const btScalar driveErp = hasDrive ? hk / (hk + drive.positionDamper) : 0;
	const btScalar driveSoftness = hasDrive ? 1 / (h * (hk + drive.positionDamper)) : 0;
	const btScalar maxImpulse =
	    std::isfinite(drive.maximumForce) ? std::max(0.0f, drive.maximumForce) * h : SIMD_INFINITY;

	const btVector3 comA = m_rbA.getCenterOfMassPosition();
	const btVector3 comB = m_rbB.getCenterOfMassPosition();
	const int skip = info->rowskip;
	for (int r = 0; r < m_rowCount; ++r)
	{
		const PendingRow& p = m_plan[static_cast<size_t>(r)];
		const btVector3& n = p.row.direction;
		btScalar* linA = info->m_J1linearAxis + r * skip;
		btScalar* angA = info->m_J1angularAxis + r * skip;
		btScalar* linB = info->m_J2linearAxis + r * skip;
		btScalar* angB = info->m_J2angularAxis + r * skip;
		btVector3 la(0, 0, 0), aa = n, lb(0, 0, 0), ab = -n;
		if (p.row.linear)
		{
			la = n;
			aa = (m_pivotA - comA).cross(n);
			lb = -n;
			ab = -(m_pivotB - comB).cross(n);
		}
		for (int k = 0; k < 3; ++k)
		{
			linA[k] = la[k];
			angA[k] = aa[k];
			linB[k] = lb[k];
			angB[k] = ab[k];
		}
		const bool soft = p.row.drive;
		btScalar error = p.offset * (soft ? driveErp : cHardErp) / h;
		if (p.row.linear)
			error = std::clamp(error, -cMostAnchorPullSpeed, cMostAnchorPullSpeed);
		if (soft)
			m_rows[static_cast<size_t>(r)].softness = driveSoftness;
		info->m_constraintError[r * skip] = error;
		info->cfm[r * skip] = 0;
		info->m_lowerLimit[r * skip] = soft ? -maxImpulse : p.lower;
		info->m_upperLimit[r * skip] = soft ? maxImpulse : p.upper;
	}
}

void JointConstraint::StoreImpulses(const btScalar* impulses, btScalar substepSeconds)
{
	m_force.setZero();
	m_torque.setZero();
	m_warmImpulse = {};
	for (int r = 0; r < m_rowCount; ++r)
	{
		const Row& row = m_rows[static_cast<size_t>(r)];
		const btScalar impulse = impulses[r];
		if (row.linear)
			m_force += row.direction * (impulse / substepSeconds);
		else
			m_torque += row.direction * (impulse / substepSeconds);
		m_warmImpulse[static_cast<size_t>(row.slot)] = impulse;
	}
}

} // namespace eng::physics
