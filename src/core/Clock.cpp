/*
 * Reads the host's clocks: steady_clock for intervals, and system_clock broken down to local time
 * for the date and time of day.
 */
#include "core/Clock.h"

#include <chrono>
#include <ctime>

namespace tw {

double SteadyClock::monotonicSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

double SteadyClock::secondsSinceMidnight() { return hostLocalTime().secondsOfDay; }

LocalTimeSnapshot hostLocalTime() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    // The broken-down time holds whole seconds, so the fraction is the full count less the whole
    // seconds in t.
    const double fraction = duration<double>(now.time_since_epoch()).count() - static_cast<double>(t);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
            local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction};
}

Clock& systemClock() {
    // One instance shared by all callers, built on the first call.
    static SteadyClock clock;
    return clock;
}

}  // namespace tw
