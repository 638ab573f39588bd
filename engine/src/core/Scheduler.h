#pragma once

#include "eng/Object.h"
#include "eng/Sequence.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng
{

class Component;

/// The timed calls and sequences of one scene, paced by scaled game time.
///
/// Entries name their component by id, so a component that is gone simply
/// stops matching; the scene also drops its entries when it destroys it.
class Scheduler
{
public:
	Scheduler() = default;
	~Scheduler();
	Scheduler(const Scheduler&) = delete;
	Scheduler& operator=(const Scheduler&) = delete;

	void AddCall(const Component& owner, std::string_view name, double dueTime, std::function<void()> call);
	void CancelCalls(const Component& owner, std::string_view name);
	void CancelCalls(const Component& owner);
	bool HasCall(const Component& owner, std::string_view name) const;

	/// Takes over the coroutine and runs it up to its first wait.
	SequenceId StartSequence(const Component& owner, std::coroutine_handle<Sequence::promise_type> handle, double now);
	void StopSequence(SequenceId id);
	void StopSequences(const Component& owner);

	/// Everything of that component ends: its calls and sequences.
	void Forget(const Component& owner);
	/// The same for many components at once, in one pass over the entries
	/// (a scene load forgets tens of thousands of components).
	void Forget(const std::vector<ObjectId>& owners);

	/// Runs the calls that are due at now (earliest first), then resumes the
	/// sequences whose wait is over. Entries added meanwhile wait for the
	/// next run.
	void Run(double now);

private:
	struct TimedCall
	{
		uint64_t order;
		ObjectId owner;
		std::string name;
		double dueTime;
		std::function<void()> call;
	};
	struct Running
	{
		SequenceId id;
		ObjectId owner;
		std::coroutine_handle<Sequence::promise_type> handle;
		double wakeTime = 0.0;
		bool stopped = false;
	};

	void Resume(size_t index, double now);
	/// Due at now, allowing 10 microseconds for the rounding of float frame
	/// times (five frames of 0.02f sum to just under 0.1).
	static bool IsDue(double time, double now) { return time <= now + 1e-5; }
	/// Frees the frames of stopped sequences that are not running right now.
	void ReleaseStopped();

	std::vector<TimedCall> m_calls;
	std::vector<Running> m_sequences;
	uint64_t m_nextOrder = 1;
	SequenceId m_nextSequence = 1;
	int m_resumeDepth = 0;
};

} // namespace eng
