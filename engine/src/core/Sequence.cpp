/*
 * Ties a coroutine's frame to the Sequence that owns it: the handle goes from the promise into a
 * Sequence, moves with it, and is destroyed with it unless Release has handed it on.
 */
#include "eng/Sequence.h"

#include "eng/ReadableText.h"

#include <cstdio>
#include <exception>

namespace eng
{

Sequence Sequence::promise_type::get_return_object()
{
	return Sequence{std::coroutine_handle<promise_type>::from_promise(*this)};
}

void Sequence::promise_type::unhandled_exception()
{
	// A failing sequence ends; the game goes on.
	try
	{
		// Rethrows the exception in flight so the handlers below can tell its type.
		throw;
	}
	catch (const std::exception& error)
	{
		std::fprintf(stderr, "sequence stopped by an error: %s\n", ReadableText(error.what()).c_str());
	}
	catch (...)
	{
		std::fprintf(stderr, "sequence stopped by an unknown error\n");
	}
}

Sequence& Sequence::operator=(Sequence&& other) noexcept
{
	if (this != &other)
	{
		if (m_handle)
			m_handle.destroy();
		m_handle = other.m_handle;
		other.m_handle = {};
	}
	return *this;
}

Sequence::~Sequence()
{
	if (m_handle)
		m_handle.destroy();
}

// Clears the member so the destructor no longer destroys the frame; the caller takes over that
// duty.
std::coroutine_handle<Sequence::promise_type> Sequence::Release()
{
	auto handle = m_handle;
	m_handle = {};
	return handle;
}

void Wait::await_suspend(std::coroutine_handle<Sequence::promise_type> handle) const noexcept
{
	handle.promise().waitSeconds = seconds;
}

} // namespace eng
