#pragma once

#include <cstdint>
#include <string>

/// The instructions this thread runs in user space, read from the processor's
/// own counter (Linux perf events) where the machine offers one. Unlike a
/// clock, the count does not depend on what else the machine is doing.
class InstructionCounter
{
public:
	InstructionCounter();
	~InstructionCounter();
	InstructionCounter(const InstructionCounter&) = delete;
	InstructionCounter& operator=(const InstructionCounter&) = delete;

	bool IsAvailable() const { return m_fd >= 0; }
	/// Why there is no counter; empty when there is one.
	const std::string& GetProblem() const { return m_problem; }
	/// Instructions so far; 0 without a counter.
	uint64_t Read() const;

private:
	int m_fd = -1;
	std::string m_problem;
};
