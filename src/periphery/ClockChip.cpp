/*
 * Simulates a clock as the host's local time plus two offsets, one for the time of day and one for
 * the date. Set commands turn register contents into an offset, get commands write the simulated
 * moment back, and sync commands zero an offset. All transfers share one routine: a DMA read may
 * only set, a DMA write may only get, an I2C write may do both. Separately, step raises interrupt
 * requests from the monotonic clock, so changing the offsets does not disturb its rhythm.
 */
#include "periphery/ClockChip.h"

#include "core/DateTimeText.h"
#include "core/IoPortMap.h"
#include "core/MachineState.h"

#include <array>
#include <cmath>
#include <cstdio>

namespace tw {

namespace {

constexpr int kDevice = 4;
constexpr std::int64_t kSecondsPerDay = 86400;
constexpr std::int64_t kHundredthsPerDay = 8640000;
enum Command { SetTime = 1, GetTime = 2, SetDate = 3, GetDate = 4, SyncTime = 5, SyncDate = 6 };

// Rounds towards minus infinity where C++ division truncates towards zero: -1 / 86400 gives -1
// here, and floorMod then gives 86399. Moments before 2000 and month 0 depend on this.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}
std::int64_t floorMod(std::int64_t a, std::int64_t b) { return a - floorDiv(a, b) * b; }

const std::int64_t kDay2000 = DaysFromCivil(2000, 1, 1);

// The civil date of a day count since 01.01.2000.
DateTime dateOfDay(std::int64_t day) { return DateTimeFromSeconds((kDay2000 + day) * kSecondsPerDay); }

// Four register bytes as one 32-bit number, the first the most significant.
std::uint32_t get32(const ChipRegisters& regs, const std::array<int, 4>& ports) {
    std::uint32_t v = 0;
    for (int a : ports) v = (v << 8) | static_cast<std::uint32_t>(regs[a]);
    return v;
}
void put32(const ChipRegisters& regs, const std::array<int, 4>& ports, std::uint32_t v) {
    // Fills from the last port backwards, so the first gets the most significant byte, as get32
    // expects.
    for (int i = 3; i >= 0; --i, v >>= 8) storeDirect(regs, ports[static_cast<std::size_t>(i)], static_cast<int>(v & 0xFF));
}

}  // namespace

int clockTimeInterval(int n) {
    static constexpr int intervals[8] = {200, 100, 50, 25, 12, 6, 3, 2};  // 2^(1-n) x 100, halves to even
    return intervals[n & 7];
}

// Intervals are in hundredths of a second, the unit step compares in: m = 2 gives 100, one second.
int clockDateInterval(int m) {
    static constexpr int intervals[4] = {400, 200, 100, 50};
    return intervals[m & 3];
}

void ClockChip::initState() {
    const double stamp = time_->monotonicSeconds() * 100.0;
    state = {};
    // Set after the reset, so the first interval counts from this call.
    state.ClockTimerStamp = stamp;
}

// Mode D5H, for example, gives interrupt enable 1, date format 1, date interval 200, time format 0
// and time interval 6.
void ClockChip::decodeMode(int mode) {
    state.ClockIRQEnable = (mode >> 7) & 1;
    state.ClockDateFormat = (mode >> 6) & 1;
    state.ClockDateInterval = clockDateInterval((mode >> 4) & 3);
    state.ClockTimeFormat = (mode >> 3) & 1;
    state.ClockTimeInterval = clockTimeInterval(mode & 7);
}

double ClockChip::Clock_GetRealSeconds() {
    const LocalMoment now = time_->localNow();
    return static_cast<double>(now.daysSince2000 * kSecondsPerDay) + now.secondsOfDay;
}

double ClockChip::Clock_GetSimSeconds() { return Clock_GetRealSeconds() + state.ClockTimeOffset + state.ClockDateOffset; }

namespace {
// The simulated moment of S rounded to the nearest second.
DateTime simulatedMoment(double s) {
    // Rounding can carry into the next minute or day: 86399.6 shows as 00:00:00 of the following
    // day.
    const auto whole = static_cast<std::int64_t>(std::nearbyint(s));
    return DateTimeFromSeconds(kDay2000 * kSecondsPerDay + whole);
}
}  // namespace

std::string ClockChip::Clock_SimDateStr() {
    const DateTime t = simulatedMoment(Clock_GetSimSeconds());
    char text[16];
    std::snprintf(text, sizeof text, "%02d.%02d.%04d", t.day, t.month, t.year);
    return text;
}

std::string ClockChip::Clock_SimTimeStr() {
    const DateTime t = simulatedMoment(Clock_GetSimSeconds());
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", t.hour, t.minute, t.second);
    return text;
}

// Only computes the offset and leaves the state alone; unreadable text gives nullopt. The fixed
// date merely completes the text for the parser.
std::optional<double> ClockChip::Clock_TimeOffset(std::string_view timeText) {
    const std::optional<DateTime> t = ReadDateTimeText("01.01.2000 " + std::string(timeText));
    if (!t) return std::nullopt;
    const LocalMoment now = time_->localNow();
    return t->hour * 3600.0 + t->minute * 60.0 + t->second - std::floor(now.secondsOfDay);
}

std::optional<double> ClockChip::Clock_DateOffset(std::string_view dateText) {
    const std::optional<DateTime> d = ReadDateTimeText(std::string(dateText) + " 00:00:00");
    if (!d) return std::nullopt;
    const LocalMoment now = time_->localNow();
    const std::int64_t day = DaysFromCivil(d->year, d->month, d->day) - kDay2000;
    return static_cast<double>((day - now.daysSince2000) * kSecondsPerDay);
}

// The mode is decoded first, so it takes effect even when the command is unknown or not allowed in
// this direction.
void ClockChip::transfer(const ChipRegisters& w, bool sets, bool gets) {
    const IoPortMap& p = ioPortMap();
    decodeMode(w[p.ClockModePort]);
    const int command = w[p.ClockCmdPort];
    switch (command) {
    case SetTime: {
        if (!sets) return;
        std::int64_t target = 0;
        if (state.ClockTimeFormat == 1) {
            target = w[p.ClockTimePort[0]] * 3600 + w[p.ClockTimePort[1]] * 60 + w[p.ClockTimePort[2]];
        } else {
            target = static_cast<std::int64_t>(std::nearbyint(get32(w, p.ClockTimePort) / 100.0));
        }
        // Times past midnight wrap: 25:00:00 is 90000 seconds and becomes 3600.
        target = floorMod(target, kSecondsPerDay);
        const LocalMoment now = time_->localNow();
        // Dropping the host's fraction keeps the offset in whole seconds. Setting 12:00:00 at
        // 36000.7 seconds gives 43200 - 36000 = 7200.
        state.ClockTimeOffset = static_cast<double>(target) - std::floor(now.secondsOfDay);
        return;
    }
    case SetDate: {
        if (!sets) return;
        std::int64_t day = 0;
        if (state.ClockDateFormat == 1) {
            // Month and day carry: month 13 is January of the next year, day 0 the last of the month before.
            const std::int64_t months = w[p.ClockDatePort[2]] - 1;
            // Year bytes 7 and 232 make 2024. With month 14 and day 30, months is 13, so the date
            // starts at 1 February 2025 and the day carries it to 2 March.
            const std::int64_t year = w[p.ClockDatePort[0]] * 256 + w[p.ClockDatePort[1]] + floorDiv(months, 12);
            const int month = static_cast<int>(floorMod(months, 12)) + 1;
            if (year < kMinDateYear || year > kMaxDateYear) return;
            day = DaysFromCivil(static_cast<int>(year), month, 1) - kDay2000 + w[p.ClockDatePort[3]] - 1;
            // Checked again because a day byte of up to 255 can push the date into another year. A
            // rejected date leaves the old offset in force.
            const int carriedYear = dateOfDay(day).year;
            if (carriedYear < kMinDateYear || carriedYear > kMaxDateYear) return;  // a date that cannot be held
        } else {
            day = static_cast<std::int64_t>(get32(w, p.ClockDatePort)) / kSecondsPerDay;
        }
        const LocalMoment now = time_->localNow();
        // A whole number of days, so the time of day is untouched.
        state.ClockDateOffset = static_cast<double>((day - now.daysSince2000) * kSecondsPerDay);
        return;
    }
    case SyncTime:
        if (sets) state.ClockTimeOffset = 0;
        return;
    case SyncDate:
        if (sets) state.ClockDateOffset = 0;
        return;
    case GetTime: {
        if (!gets) return;
        const double s = Clock_GetSimSeconds();
        if (state.ClockTimeFormat == 1) {
            const DateTime t = simulatedMoment(s);
            storeDirect(w, p.ClockTimePort[0], t.hour);
            storeDirect(w, p.ClockTimePort[1], t.minute);
            storeDirect(w, p.ClockTimePort[2], t.second);
            storeDirect(w, p.ClockTimePort[3], 0);
        } else {
            // Cut, not rounded, to hundredths within the day: 86401.239 seconds gives 8640123,
            // which becomes 123.
            const auto h = floorMod(static_cast<std::int64_t>(std::floor(s * 100.0)), kHundredthsPerDay);
            put32(w, p.ClockTimePort, static_cast<std::uint32_t>(h));
        }
        return;
    }
    case GetDate: {
        if (!gets) return;
        const double s = Clock_GetSimSeconds();
        if (state.ClockDateFormat == 1) {
            const DateTime t = simulatedMoment(s);
            storeDirect(w, p.ClockDatePort[0], (t.year >> 8) & 0xFF);
            storeDirect(w, p.ClockDatePort[1], t.year & 0xFF);
            storeDirect(w, p.ClockDatePort[2], t.month);
            storeDirect(w, p.ClockDatePort[3], t.day);
        } else {
            const auto whole = static_cast<std::int64_t>(std::nearbyint(s));
            // The date is given as the seconds count of its midnight; rounding first makes it
            // agree with the calendar format.
            const std::int64_t midnight = floorDiv(whole, kSecondsPerDay) * kSecondsPerDay;
            // Before 2000 the count shows as its 32-bit two's complement.
            put32(w, p.ClockDatePort, static_cast<std::uint32_t>(floorMod(midnight, std::int64_t{1} << 32)));
        }
        return;
    }
    default:
        return;
    }
}

void ClockChip::dmaRead() { transfer(ChipRegisters::ram(), true, false); }

void ClockChip::dmaWrite() { transfer(ChipRegisters::ram(), false, true); }

void ClockChip::i2cWrite() {
    const ChipRegisters regs = ChipRegisters::i2c(kDevice);
    transfer(regs, true, true);
    // Cleared last, since transfer reads the command from this register.
    regs.set(ioPortMap().ClockCmdPort, 0);
}

void ClockChip::step() {
    const double t = time_->monotonicSeconds() * 100.0;
    // Both intervals share one timer and one request line, so the shorter sets the pace: 200 and
    // 400 fire every 200 hundredths.
    const int interval = state.ClockTimeInterval < state.ClockDateInterval ? state.ClockTimeInterval : state.ClockDateInterval;
    if (std::fabs(t - state.ClockTimerStamp) >= interval) {
        // Restarts from the present reading, so a late call raises one request and does not catch
        // up on missed intervals.
        state.ClockTimerStamp = t;
        machine().IRQRequest[1] = 1;
    }
}

}  // namespace tw
