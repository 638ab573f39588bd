/*
 * Keeps a tree of objects whose world pose is derived on demand from local values. Setters store
 * local position, rotation or scale and call InvalidateWorld, which marks the whole subtree dirty;
 * the world getters and point transforms call UpdateWorld, which refreshes the parents first.
 * World setters convert through the parent into local values. SetParent moves an object between
 * sibling lists, where an object with no parent belongs in the scene's root list. AttachComponent
 * takes ownership of a component and then tells the scene.
 */
#include "eng/SceneObject.h"

#include "eng/Component.h"
#include "eng/Scene.h"

#include <algorithm>

namespace eng
{

namespace
{

// Component-wise division that leaves a zero divisor's axis at zero.
Vec3 SafeDivide(Vec3 v, Vec3 by)
{
	return {by.x != 0.0f ? v.x / by.x : 0.0f, by.y != 0.0f ? v.y / by.y : 0.0f, by.z != 0.0f ? v.z / by.z : 0.0f};
}

} // namespace

SceneObject::SceneObject(Scene& scene) : m_scene(&scene) {}

SceneObject::~SceneObject() = default;

bool SceneObject::IsActiveInHierarchy() const
{
	for (const SceneObject* node = this; node != nullptr; node = node->m_parent)
		if (!node->m_activeSelf)
			return false;
	return true;
}

// Only this object's flag changes. Descendants keep their own, and IsActiveInHierarchy combines
// them by walking up on each call.
void SceneObject::SetActive(bool active) { m_activeSelf = active; }

void SceneObject::SetLocalPosition(Vec3 position)
{
	m_localPosition = position;
	InvalidateWorld();
}

void SceneObject::SetLocalRotation(Quat rotation)
{
	m_localRotation = rotation;
	InvalidateWorld();
}

void SceneObject::SetLocalScale(Vec3 scale)
{
	m_localScale = scale;
	InvalidateWorld();
}

void SceneObject::SetLocalPose(Vec3 position, Quat rotation)
{
	// Both values are stored before one invalidation, so the subtree is walked once instead of
	// twice.
	m_localPosition = position;
	m_localRotation = rotation;
	InvalidateWorld();
}

Vec3 SceneObject::GetPosition() const
{
	UpdateWorld();
	return m_worldPosition;
}

Quat SceneObject::GetRotation() const
{
	UpdateWorld();
	return m_worldRotation;
}

Vec3 SceneObject::GetLossyScale() const
{
	UpdateWorld();
	return m_worldScale;
}

void SceneObject::SetPosition(Vec3 position)
{
	// If the parent's scale is zero on an axis, the local coordinate there becomes 0, and the
	// object lands level with the parent on that axis.
	m_localPosition = m_parent != nullptr ? m_parent->InverseTransformPoint(position) : position;
	InvalidateWorld();
}

void SceneObject::SetRotation(Quat rotation)
{
	m_localRotation = m_parent != nullptr ? m_parent->GetRotation().Inverse() * rotation : rotation;
	InvalidateWorld();
}

void SceneObject::SetPose(Vec3 position, Quat rotation)
{
	if (m_parent != nullptr)
	{
		m_localPosition = m_parent->InverseTransformPoint(position);
		m_localRotation = m_parent->GetRotation().Inverse() * rotation;
	}
	else
	{
		m_localPosition = position;
		m_localRotation = rotation;
	}
	InvalidateWorld();
}

Vec3 SceneObject::TransformPoint(Vec3 localPoint) const
{
	UpdateWorld();
	// Scale, then rotate, then move: without rotation, x = 1 at scale 2 and position 5 gives 7.
	// InverseTransformPoint runs the steps backwards: (7 - 5) / 2 = 1.
	return m_worldPosition + m_worldRotation * localPoint.Scaled(m_worldScale);
}

Vec3 SceneObject::TransformDirection(Vec3 localDirection) const { return GetRotation() * localDirection; }

Vec3 SceneObject::InverseTransformPoint(Vec3 worldPoint) const
{
	UpdateWorld();
	return SafeDivide(m_worldRotation.Inverse() * (worldPoint - m_worldPosition), m_worldScale);
}

uint64_t SceneObject::GetTransformVersion() const { return m_transformVersion; }

void SceneObject::InvalidateWorld()
{
	// Every descendant moves with this object, so each one's version moves on.
	m_worldDirty = true;
	// The version moves on even if a setter stored an equal value or the object was already dirty,
	// so a change means "may have moved".
	++m_transformVersion;
	if (m_watchers > 0)
		++m_scene->m_watchedMoveEpoch;
	for (SceneObject* child : m_children)
		child->InvalidateWorld();
}

void SceneObject::UpdateWorld() const
{
	// A clean object has clean ancestors, because invalidation reaches every descendant and an
	// update refreshes the parent first. That is why this early return is enough.
	if (!m_worldDirty)
		return;
	if (m_parent != nullptr)
	{
		m_parent->UpdateWorld();
		m_worldPosition =
		    m_parent->m_worldPosition + m_parent->m_worldRotation * m_localPosition.Scaled(m_parent->m_worldScale);
		m_worldRotation = m_parent->m_worldRotation * m_localRotation;
		// Scales multiply axis by axis, so the skew of a rotated child under an uneven parent
		// scale is not represented.
		m_worldScale = m_parent->m_worldScale.Scaled(m_localScale);
	}
	else
	{
		m_worldPosition = m_localPosition;
		m_worldRotation = m_localRotation;
		m_worldScale = m_localScale;
	}
	m_worldDirty = false;
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPose)
{
	if (parent == m_parent)
		return;
	// No cycles, and no trees spanning two scenes.
	if (parent != nullptr && (parent->IsChildOf(*this) || parent->m_scene != m_scene))
		return;

	// The world pose must be read before the links change, while the old parent still defines it.
	const Vec3 worldPosition = GetPosition();
	const Quat worldRotation = GetRotation();
	const Vec3 worldScale = GetLossyScale();

	std::vector<SceneObject*>& oldSiblings = m_parent != nullptr ? m_parent->m_children : m_scene->m_roots;
	std::erase(oldSiblings, this);
	std::vector<SceneObject*>& newSiblings = parent != nullptr ? parent->m_children : m_scene->m_roots;
	newSiblings.push_back(this);
	m_parent = parent;
	// A new epoch makes Scene::OfType rebuild its cached lists on their next use.
	++m_scene->m_structureEpoch;

	if (keepWorldPose)
	{
		if (parent != nullptr)
		{
			m_localPosition = parent->InverseTransformPoint(worldPosition);
			m_localRotation = parent->GetRotation().Inverse() * worldRotation;
			// World scale 6 under a parent scale of 2 gives local 3; an axis where the parent's
			// scale is zero gets 0.
			m_localScale = SafeDivide(worldScale, parent->GetLossyScale());
		}
		else
		{
			m_localPosition = worldPosition;
			m_localRotation = worldRotation;
			m_localScale = worldScale;
		}
	}
	// Needed even when the local values were kept, since they now count from a different parent.
	InvalidateWorld();
}

SceneObject& SceneObject::GetRoot()
{
	SceneObject* node = this;
	while (node->m_parent != nullptr)
		node = node->m_parent;
	return *node;
}

const SceneObject& SceneObject::GetRoot() const
{
	const SceneObject* node = this;
	while (node->m_parent != nullptr)
		node = node->m_parent;
	return *node;
}

bool SceneObject::IsChildOf(const SceneObject& ancestor) const
{
	// The walk starts at the object itself, so it counts as its own child; SetParent relies on
	// this to refuse an object as its own parent.
	for (const SceneObject* node = this; node != nullptr; node = node->m_parent)
		if (node == &ancestor)
			return true;
	return false;
}

SceneObject* SceneObject::Find(std::string_view path) const
{
	const SceneObject* node = this;
	while (!path.empty() && node != nullptr)
	{
		const size_t slash = path.find('/');
		const std::string_view part = path.substr(0, slash);
		path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
		// Empty parts are skipped, so "a//b" and "a/b/" both find b under a.
		if (part.empty())
			continue;
		// The first child with the name is followed, with no return to a later namesake if the
		// rest of the path fails.
		const auto it = std::find_if(node->m_children.begin(), node->m_children.end(),
		                             [part](const SceneObject* child) { return child->name == part; });
		node = it != node->m_children.end() ? *it : nullptr;
	}
	// An empty path yields this object, which Scene::FindByPath needs for a path that names just a
	// root.
	return const_cast<SceneObject*>(node);
}

std::string SceneObject::GetPath() const
{
	std::string path = name;
	for (const SceneObject* node = m_parent; node != nullptr; node = node->m_parent)
		path = node->name + "/" + path;
	return path;
}

Component& SceneObject::AttachComponent(std::unique_ptr<Component> component, uint8_t framePhases)
{
	Component& attached = *component;
	attached.m_owner = this;
	attached.m_framePhases = framePhases;
	m_components.push_back(std::move(component));
	// This comes last because the scene may run OnCreate at once, which needs the owner set, and
	// it reads the frame phases to choose the update lists.
	m_scene->OnComponentAttached(attached);
	return attached;
}

} // namespace eng
