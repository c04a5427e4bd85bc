#include "captions/PerformanceIndexKernels.h"
#include "captions/ProcessorInfo.h"

#include <benchmark/benchmark.h>

namespace {

// One kernel call at scale 10 (10,000 passes); the counter is passes per second,
// which shows what the generic values cost on this host.
void hostMips(benchmark::State& state) {
    const int kind = static_cast<int>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(tw::HostMIPS(kind, 10));
    state.counters["passes"] = benchmark::Counter(10000.0 * static_cast<double>(state.iterations()),
                                                  benchmark::Counter::kIsRate);
}
BENCHMARK(hostMips)->DenseRange(0, tw::kHostMipsKinds - 1);

void hostMflops(benchmark::State& state) {
    const int kind = static_cast<int>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(tw::HostMFLOPS(kind, 10));
    state.counters["passes"] = benchmark::Counter(10000.0 * static_cast<double>(state.iterations()),
                                                  benchmark::Counter::kIsRate);
}
BENCHMARK(hostMflops)->DenseRange(0, tw::kHostMflopsKinds - 1);

void processorInfo(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(tw::GetProcessorInfo());
}
BENCHMARK(processorInfo);

}  // namespace
