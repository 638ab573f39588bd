#include "eng/Object.h"

#include <vector>

namespace eng
{

namespace
{

struct Slot
{
	Object* object = nullptr;
	uint32_t generation = 1;
};

// One table for the whole process: slot 0 is never handed out, so the default
// ObjectId{0, 0} names nothing. Freed slots are reused with a new generation.
struct SlotTable
{
	std::vector<Slot> slots{Slot{nullptr, 0}};
	std::vector<uint32_t> freeSlots;
};

SlotTable& Table()
{
	static SlotTable table;
	return table;
}

} // namespace

Object::Object()
{
	SlotTable& table = Table();
	uint32_t index = 0;
	if (!table.freeSlots.empty())
	{
		index = table.freeSlots.back();
		table.freeSlots.pop_back();
	}
	else
	{
		index = static_cast<uint32_t>(table.slots.size());
		table.slots.push_back({});
	}
	Slot& slot = table.slots[index];
	slot.object = this;
	m_id = {index, slot.generation};
}

Object::~Object()
{
	SlotTable& table = Table();
	Slot& slot = table.slots[m_id.index];
	slot.object = nullptr;
	// Generation 0 is reserved for "no object".
	if (++slot.generation == 0)
		slot.generation = 1;
	table.freeSlots.push_back(m_id.index);
}

Object* Object::Lookup(ObjectId id)
{
	if (id.generation == 0)
		return nullptr;
	const SlotTable& table = Table();
	if (id.index >= table.slots.size())
		return nullptr;
	const Slot& slot = table.slots[id.index];
	return slot.generation == id.generation ? slot.object : nullptr;
}

} // namespace eng
