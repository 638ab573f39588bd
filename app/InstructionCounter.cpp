/*
 * Opens a perf event, keeps its descriptor until destruction and reads the running total from it;
 * a failed open leaves the descriptor negative and the system's reason as text.
 */
#include "InstructionCounter.h"

#include <cerrno>
#include <cstring>
#include <linux/perf_event.h>
#include <sys/syscall.h>
#include <unistd.h>

InstructionCounter::InstructionCounter()
{
	perf_event_attr attr{};
	attr.type = PERF_TYPE_HARDWARE;
	attr.size = sizeof(attr);
	attr.config = PERF_COUNT_HW_INSTRUCTIONS;
	attr.exclude_kernel = 1;
	attr.exclude_hv = 1;
	// This thread, on any processor.
	m_fd = static_cast<int>(syscall(SYS_perf_event_open, &attr, 0, -1, -1, 0));
	if (m_fd < 0)
		m_problem = std::string("perf_event_open: ") + std::strerror(errno);
}

InstructionCounter::~InstructionCounter()
{
	if (m_fd >= 0)
		close(m_fd);
}

uint64_t InstructionCounter::Read() const
{
	uint64_t count = 0;
	// A short read counts as a failure, so a partly filled number is not returned.
	if (m_fd < 0 || read(m_fd, &count, sizeof(count)) != static_cast<ssize_t>(sizeof(count)))
		return 0;
	return count;
}
