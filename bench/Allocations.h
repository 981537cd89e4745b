/// What the benchmarks' own `operator new` has seen.
#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>

namespace plexor
{

std::size_t CountAllocations();
/// Bytes allocated and not yet freed.
std::size_t CountLiveBytes();

/// Reports the allocations made during its life, per iteration.
class AllocationCounter
{
public:
    explicit AllocationCounter(benchmark::State& state) : _State(state) {}
    ~AllocationCounter()
    {
        const auto count = static_cast<double>(CountAllocations() - _Before);
        _State.counters["allocations"] = benchmark::Counter(count, benchmark::Counter::kAvgIterations);
    }
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

private:
    benchmark::State& _State;
    std::size_t _Before = CountAllocations();
};

} // namespace plexor
