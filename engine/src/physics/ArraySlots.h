#pragma once

#include <LinearMath/btAlignedObjectArray.h>
#include <unordered_map>

namespace eng::physics
{

/// Where each element of one of Bullet's pointer arrays sits. Bullet takes
/// an element out of such an array by searching it from the front and moving
/// the last element into the hole; with this index the same removal, leaving
/// the same order behind, costs nothing however long the array is (a scene of
/// 256 fighters searched its 3,300 bodies for each of them).
template <class T> class ArraySlots
{
public:
	/// The array's last element was just appended.
	void Appended(const btAlignedObjectArray<T*>& array) { m_slot[array[array.size() - 1]] = array.size() - 1; }
	/// What array.remove(element) does: nothing when it is not there.
	void Remove(btAlignedObjectArray<T*>& array, T* element)
	{
		const auto found = m_slot.find(element);
		if (found == m_slot.end())
			return;
		const int slot = found->second;
		m_slot.erase(found);
		const int last = array.size() - 1;
		if (slot != last)
		{
			array.swap(slot, last);
			m_slot[array[slot]] = slot;
		}
		array.pop_back();
	}

private:
	std::unordered_map<const T*, int> m_slot;
};

} // namespace eng::physics
