// Reading and serialising a whole work pair (Open, Save, the save prompt's Yes).
#include "workfiles/WorkFileReader.h"
#include "workfiles/WorkFileWriter.h"

#include <benchmark/benchmark.h>

namespace {

// The text is built once before the loop, so the time covers parsing alone. DoNotOptimize keeps
// the compiler from dropping a result nobody reads.
void BM_ParseRomFile(benchmark::State& state) {
    const std::string bytes = tw::serialiseRom(tw::freshRomImage()->words);
    for (auto _ : state) benchmark::DoNotOptimize(tw::parseRomFile(bytes, "bench.ROM"));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ParseRomFile);

void BM_ParseRamFile(benchmark::State& state) {
    const auto ram = tw::freshRamImage();
    const std::string bytes = tw::serialiseRam(ram->cells, ram->devices, ram->i2c);
    for (auto _ : state) benchmark::DoNotOptimize(tw::parseRamFile(bytes, "bench.RAM"));
    // Iterations times the text's length gives the total from which the library reports bytes per
    // second.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ParseRamFile);

// Both images are made outside the loop, so one iteration is the serialising of a ROM and a RAM,
// timed together.
void BM_SerialisePair(benchmark::State& state) {
    const auto rom = tw::freshRomImage();
    const auto ram = tw::freshRamImage();
    for (auto _ : state) {
        benchmark::DoNotOptimize(tw::serialiseRom(rom->words));
        benchmark::DoNotOptimize(tw::serialiseRam(ram->cells, ram->devices, ram->i2c));
    }
}
BENCHMARK(BM_SerialisePair);

}  // namespace
