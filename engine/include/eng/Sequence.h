#pragma once

// Cooperative timed sequences on C++20 coroutines.
//
//   eng::Sequence Guard()
//   {
//       co_await eng::Wait(0.4f);   // scaled game seconds
//       shield->enabled = true;
//   }
//   StartSequence(Guard());
//
// The frame loop resumes a waiting sequence in the per-frame phase of the
// first frame whose scaled time has reached its wake-up time. A sequence ends
// when its coroutine returns, when it is stopped, or with its component.

#include <coroutine>
#include <cstdint>

namespace eng
{

using SequenceId = uint64_t;

/// Coroutine return type of a timed sequence. Move-only; owns its frame
/// until handed to Component::StartSequence.
class Sequence
{
public:
	struct promise_type
	{
		float waitSeconds = 0.0f; ///< length of the wait it is suspended in
		Sequence get_return_object();
		std::suspend_always initial_suspend() noexcept { return {}; }
		std::suspend_always final_suspend() noexcept { return {}; }
		void return_void() {}
		void unhandled_exception();
	};

	Sequence() = default;
	explicit Sequence(std::coroutine_handle<promise_type> handle) : m_handle(handle) {}
	Sequence(Sequence&& other) noexcept : m_handle(other.m_handle) { other.m_handle = {}; }
	Sequence& operator=(Sequence&& other) noexcept;
	Sequence(const Sequence&) = delete;
	Sequence& operator=(const Sequence&) = delete;
	~Sequence();

	/// Hands the coroutine frame over to the scheduler.
	std::coroutine_handle<promise_type> Release();

private:
	std::coroutine_handle<promise_type> m_handle;
};

/// Awaitable pause of a sequence for a number of scaled game seconds.
struct Wait
{
	float seconds = 0.0f;
	explicit Wait(float inSeconds) : seconds(inSeconds) {}
	bool await_ready() const noexcept { return false; }
	void await_suspend(std::coroutine_handle<Sequence::promise_type> handle) const noexcept;
	void await_resume() const noexcept {}
};

} // namespace eng
