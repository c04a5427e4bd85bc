/*
 * Measures how many millions of basic operations the host performs per second. A kernel picked by
 * `kind` runs n times n passes between two clock readings, with n derived from `scale`, and
 * benchmarkRate() turns the elapsed time into the rate. The operands are mostly GenericValue
 * objects, so the cost of that type is part of the result. keep() and opaque() hold the measured
 * statements in place against the optimiser.
 */
#include "captions/PerformanceIndexKernels.h"

#include "captions/PerformanceIndexValue.h"

#include <cmath>
#include <random>

namespace tw {

namespace {

// The optimiser must neither drop a statement whose result is unused nor
// fold a function of a constant: values pass through memory it cannot see into.
template <class T>
inline void keep(T& value) {
    // The assembler text is empty, but the "+m" operand tells the compiler that the value is read
    // and changed in memory. It must therefore store the value before and reload it afterwards.
    asm volatile("" : "+m"(value));
}

// Hides a constant, so that a call such as sin(kArg1) is computed at run time.
template <class T>
inline T opaque(T value) {
    keep(value);
    return value;
}

using V = GenericValue;

V i16(int v) { return V(static_cast<std::int16_t>(v)); }

constexpr double kArg1 = 0.3567896549;
constexpr double kArg2 = 0.5879398745;
constexpr double kArg3 = 0.4587984521;

// The N x N frame of HostMIPS: outer counter a plain integer, inner generic.
template <class Pass>
void mipsLoops(std::int32_t n, Pass pass) {
    // The bound is narrowed to 16 bits, so n must not exceed 32767: a scale of 3276 gives 32760,
    // while 3277 would give 32770.
    const V last = i16(n);
    for (std::int32_t i = 1; i <= n; ++i)
        for (V j = i16(1); j <= last; j = j + i16(1)) {
            pass();
            keep(j);
        }
}

// The N x N frame of HostMFLOPS: both counters generic.
template <class Pass>
void mflopsLoops(std::int32_t n, Pass pass) {
    const V last = i16(n);
    for (V i = i16(1); i <= last; i = i + i16(1)) {
        for (V j = i16(1); j <= last; j = j + i16(1)) {
            pass();
            keep(j);
        }
        keep(i);
    }
}

// Runs one function on three arguments, which is why the kinds using it count 3 operations per
// pass.
template <class Fn>
void threeCalls(V& x, Fn fn) {
    x = V(fn(opaque(kArg1)));
    keep(x);
    x = V(fn(opaque(kArg2)));
    keep(x);
    x = V(fn(opaque(kArg3)));
    keep(x);
}

}  // namespace

std::int32_t benchmarkPassCount(int scale) {
    if (scale <= 0) return 0;
    if (scale > kMaxBenchmarkScale) scale = kMaxBenchmarkScale;
    // Amounts to scale times 10, so 7 gives 70 and the kernel makes 70 * 70 = 4900 passes.
    return static_cast<std::int32_t>(scale) * 1000 / 100;
}

double benchmarkRate(std::int32_t n, int k, double seconds) {
    // Written as a negation so that NaN is caught along with zero and negative times.
    if (!(seconds > 0.0)) return 0.0;
    // The cast makes the whole product a double; n * k * n could overflow in integers. With n =
    // 1000, k = 6 and 2 seconds the rate is 3.
    return static_cast<double>(n) * k * static_cast<double>(n) / seconds / 1000000.0;
}

float HostMIPS(int kind, int scale, Clock& clock) {
    if (kind < 0 || kind >= kHostMipsKinds) return 0.0f;
    const std::int32_t n = benchmarkPassCount(scale);
    V x;
    V y;
    double t0 = 0;
    switch (kind) {
        case 0:
            t0 = clock.monotonicSeconds();
            mipsLoops(n, [&] {
                x = i16(3); keep(x);
                y = i16(6); keep(y);
                x = i16(-3); keep(x);
                y = i16(-6); keep(y);
            });
            break;
        case 1:
            t0 = clock.monotonicSeconds();
            mipsLoops(n, [&] {
                x = x + i16(3); keep(x);
                y = y + i16(6); keep(y);
                x = x - i16(3); keep(x);
                y = y - i16(6); keep(y);
            });
            break;
        default:
            // Set before the clock is read. With 8 each division is exact and the following
            // product restores it: 8 / 2 * 2, 8 / 4 * 4, 8 / 8 * 8.
            x = i16(8);
            t0 = clock.monotonicSeconds();
            mipsLoops(n, [&] {
                x = x.integerDivide(i16(2)); keep(x);
                x = x * i16(2); keep(x);
                x = x.integerDivide(i16(4)); keep(x);
                x = x * i16(4); keep(x);
                x = x.integerDivide(i16(8)); keep(x);
                x = x * i16(8); keep(x);
            });
            break;
    }
    const double t1 = clock.monotonicSeconds();
    return static_cast<float>(benchmarkRate(n, 6, t1 - t0));
}

float HostMFLOPS(int kind, int scale, Clock& clock) {
    if (kind < 0 || kind >= kHostMflopsKinds) return 0.0f;
    // Operations per pass, indexed by kind. Each number matches the statements in its kernel, so
    // change both together.
    static constexpr int kOperations[kHostMflopsKinds] = {2, 4, 4, 3, 3, 3, 3, 1, 3, 3};
    const std::int32_t n = benchmarkPassCount(scale);
    V x;
    const double t0 = clock.monotonicSeconds();
    // Kind 2 only multiplies and divides, so it needs a start value other than zero.
    if (kind >= 2) x = V(1.0);
    switch (kind) {
        case 0:
            mflopsLoops(n, [&] {
                x = V(0.123456789); keep(x);
                x = V(0.987654321); keep(x);
            });
            break;
        case 1:
            mflopsLoops(n, [&] {
                // The four steps cancel out apart from rounding, so x does not grow with the
                // number of passes.
                x = x + V(2.256789654); keep(x);
                x = x - V(0.5879398745); keep(x);
                x = x - V(2.256789654); keep(x);
                x = x + V(0.5879398745); keep(x);
            });
            break;
        case 2:
            mflopsLoops(n, [&] {
                x = x / V(2.256789654); keep(x);
                x = x * V(0.5879398745); keep(x);
                x = x * V(2.256789654); keep(x);
                x = x / V(0.5879398745); keep(x);
            });
            break;
        case 3:
            mflopsLoops(n, [&] {
                x = V(std::sin(opaque(kArg1)));
                keep(x);
                x = V(std::cos(opaque(kArg2)));
                keep(x);
                x = V(std::tan(opaque(kArg3)));
                keep(x);
            });
            break;
        case 4: mflopsLoops(n, [&] { threeCalls(x, [](double v) { return std::exp(v); }); }); break;
        case 5: mflopsLoops(n, [&] { threeCalls(x, [](double v) { return std::log(v); }); }); break;
        case 6: mflopsLoops(n, [&] { threeCalls(x, [](double v) { return std::sqrt(v); }); }); break;
        case 7:
            // A generator of the kernel's own, so the program's shared one is left alone.
            mflopsLoops(n, [&] {
                const double now = clock.secondsSinceMidnight();
                // The seed is the time of day in milliseconds, kept below 2147483646 and raised by
                // 1 so that it is not zero; 1.5 seconds gives 1501. Clock reading and seeding
                // happen in each pass and are timed too.
                std::minstd_rand generator(static_cast<std::uint32_t>(std::fmod(std::fabs(now) * 1000.0, 2147483646.0)) + 1u);
                float r = static_cast<float>((generator() - 1) / 2147483646.0);
                // The quotient is below 1 as a double but may round up to 1.0f, so it is moved to
                // the next smaller float.
                if (r >= 1.0f) r = std::nextafter(1.0f, 0.0f);
                x = V(r);
                keep(x);
            });
            break;
        case 8:
            mflopsLoops(n, [&] {
                x = V(1245.0f); keep(x);
                x = V(3333.0f); keep(x);
                x = V(1111.0f); keep(x);
            });
            break;
        default:
            mflopsLoops(n, [&] {
                // Halves round to the even neighbour; the results are dropped.
                auto a = static_cast<std::int16_t>(std::nearbyint(opaque(1245.5)));
                keep(a);
                auto b = static_cast<std::int16_t>(std::nearbyint(opaque(3333.4)));
                keep(b);
                auto c = static_cast<std::int16_t>(std::nearbyint(opaque(1111.8)));
                keep(c);
            });
            break;
    }
    const double t1 = clock.monotonicSeconds();
    return static_cast<float>(benchmarkRate(n, kOperations[kind], t1 - t0));
}

// The short forms measure with the system clock; the overloads above accept another Clock.
float HostMIPS(int kind, int scale) { return HostMIPS(kind, scale, systemClock()); }
float HostMFLOPS(int kind, int scale) { return HostMFLOPS(kind, scale, systemClock()); }

}  // namespace tw
