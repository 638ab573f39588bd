#pragma once

// Generation-checked references to scene objects and components.
//
// Every SceneObject and Component registers in one process-wide slot table.
// A Ref<T> keeps the slot index and the generation it saw; once its target is
// destroyed the slot's generation moves on and the Ref compares equal to
// nullptr. Game code holds Refs, never raw pointers, across frames.

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace eng
{

/// Index and generation of one slot of the object table.
struct ObjectId
{
	uint32_t index = 0;
	uint32_t generation = 0; ///< 0 never names a live object
	constexpr bool operator==(const ObjectId&) const = default;
};

/// Base of everything that can be referenced: scene objects and components.
class Object
{
public:
	Object(const Object&) = delete;
	Object& operator=(const Object&) = delete;
	virtual ~Object();

	ObjectId GetId() const { return m_id; }

	/// The live object in that slot, or nullptr when it has been destroyed.
	static Object* Lookup(ObjectId id);

protected:
	Object();

private:
	ObjectId m_id;
};

/// A reference that compares as none once its target is destroyed.
template <class T> class Ref
{
public:
	Ref() = default;
	Ref(std::nullptr_t) {}
	Ref(T* target) : m_id(target != nullptr ? target->GetId() : ObjectId{}) {}
	Ref(T& target) : m_id(target.GetId()) {}
	template <class U>
	requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

	/// The target, or nullptr once it is destroyed.
	T* Get() const { return static_cast<T*>(Object::Lookup(m_id)); }
	T* operator->() const { return Get(); }
	T& operator*() const { return *Get(); }
	explicit operator bool() const { return Get() != nullptr; }

	bool operator==(std::nullptr_t) const { return Get() == nullptr; }
	template <class U> bool operator==(const Ref<U>& other) const { return Get() == other.Get(); }
	bool operator==(const T* other) const { return Get() == other; }

	ObjectId GetId() const { return m_id; }

private:
	ObjectId m_id;
};

} // namespace eng
