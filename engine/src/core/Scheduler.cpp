#include "Scheduler.h"

#include "eng/Component.h"

#include <algorithm>
#include <cstdint>
#include <unordered_set>

namespace eng
{

Scheduler::~Scheduler()
{
	for (Running& running : m_sequences)
		running.handle.destroy();
}

void Scheduler::AddCall(const Component& owner, std::string_view name, double dueTime, std::function<void()> call)
{
	if (!call)
		return;
	m_calls.push_back({m_nextOrder++, owner.GetId(), std::string(name), dueTime, std::move(call)});
}

void Scheduler::CancelCalls(const Component& owner, std::string_view name)
{
	std::erase_if(m_calls, [&](const TimedCall& call) { return call.owner == owner.GetId() && call.name == name; });
}

void Scheduler::CancelCalls(const Component& owner)
{
	std::erase_if(m_calls, [&](const TimedCall& call) { return call.owner == owner.GetId(); });
}

bool Scheduler::HasCall(const Component& owner, std::string_view name) const
{
	return std::any_of(m_calls.begin(), m_calls.end(),
	                   [&](const TimedCall& call) { return call.owner == owner.GetId() && call.name == name; });
}

SequenceId Scheduler::StartSequence(const Component& owner, std::coroutine_handle<Sequence::promise_type> handle,
                                    double now)
{
	if (!handle)
		return 0;
	const SequenceId id = m_nextSequence++;
	m_sequences.push_back({id, owner.GetId(), handle});
	Resume(m_sequences.size() - 1, now);
	ReleaseStopped();
	return id;
}

void Scheduler::StopSequence(SequenceId id)
{
	for (Running& running : m_sequences)
		if (running.id == id)
			running.stopped = true;
	ReleaseStopped();
}

void Scheduler::StopSequences(const Component& owner)
{
	for (Running& running : m_sequences)
		if (running.owner == owner.GetId())
			running.stopped = true;
	ReleaseStopped();
}

void Scheduler::Forget(const Component& owner)
{
	CancelCalls(owner);
	StopSequences(owner);
}

void Scheduler::Forget(const std::vector<ObjectId>& owners)
{
	// A few owners (one object's components) are looked up in place; many (a
	// scene load) through a set, so the pass costs the entries, not the
	// entries times the owners.
	constexpr size_t cFewOwners = 16;
	const auto key = [](ObjectId id) { return (uint64_t{id.generation} << 32) | id.index; };
	std::unordered_set<uint64_t> many;
	if (owners.size() > cFewOwners)
		for (const ObjectId& owner : owners)
			many.insert(key(owner));
	const auto isForgotten = [&](ObjectId id)
	{
		return owners.size() > cFewOwners ? many.count(key(id)) != 0
		                                  : std::find(owners.begin(), owners.end(), id) != owners.end();
	};
	std::erase_if(m_calls, [&](const TimedCall& call) { return isForgotten(call.owner); });
	for (Running& running : m_sequences)
		if (isForgotten(running.owner))
			running.stopped = true;
	ReleaseStopped();
}

void Scheduler::Run(double now)
{
	// Due calls, earliest first; one may cancel another, so each is looked up
	// again right before it runs.
	std::vector<std::pair<double, uint64_t>> due;
	for (const TimedCall& call : m_calls)
		if (IsDue(call.dueTime, now))
			due.emplace_back(call.dueTime, call.order);
	std::sort(due.begin(), due.end());
	for (const auto& [dueTime, order] : due)
	{
		auto it =
		    std::find_if(m_calls.begin(), m_calls.end(), [order](const TimedCall& c) { return c.order == order; });
		if (it == m_calls.end())
			continue;
		std::function<void()> call = std::move(it->call);
		const bool ownerAlive = Object::Lookup(it->owner) != nullptr;
		m_calls.erase(it);
		if (ownerAlive)
			call();
	}

	const size_t count = m_sequences.size();
	for (size_t i = 0; i < count && i < m_sequences.size(); ++i)
	{
		const Running& running = m_sequences[i];
		if (!running.stopped && IsDue(running.wakeTime, now))
			Resume(i, now);
	}
	ReleaseStopped();
}

void Scheduler::Resume(size_t index, double now)
{
	if (Object::Lookup(m_sequences[index].owner) == nullptr)
	{
		m_sequences[index].stopped = true;
		return;
	}
	const auto handle = m_sequences[index].handle;
	++m_resumeDepth;
	handle.resume();
	--m_resumeDepth;
	// The resumed code may have started sequences: the vector may have moved.
	Running& running = m_sequences[index];
	if (handle.done())
		running.stopped = true;
	else
		running.wakeTime = now + static_cast<double>(handle.promise().waitSeconds);
}

void Scheduler::ReleaseStopped()
{
	// A sequence may stop itself or others while it runs; frames are freed
	// only once no sequence is on the stack.
	if (m_resumeDepth > 0)
		return;
	std::vector<std::coroutine_handle<Sequence::promise_type>> finished;
	std::erase_if(m_sequences,
	              [&finished](const Running& running)
	              {
		              if (running.stopped)
			              finished.push_back(running.handle);
		              return running.stopped;
	              });
	// Destroying a frame runs destructors of its locals, which may touch the
	// scheduler again: do it after the list is consistent.
	for (auto handle : finished)
		handle.destroy();
}

} // namespace eng
