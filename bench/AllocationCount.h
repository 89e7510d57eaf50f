#pragma once

#include <cstdint>

namespace zimora::bench {

// The number of allocations the calling thread has made through operator new. The benchmark
// program replaces the global operator new to count them, so that a benchmark of the play path
// can check that it allocates nothing. The count is per thread because the play path runs on
// one: the winnable watch of solitaire searches on a worker thread, which makes its solver's
// table whenever a question comes after a pause, and those allocations are not the play path's.
std::uint64_t AllocationCount();

} // namespace zimora::bench
