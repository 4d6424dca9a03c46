/*
 * Supplies time from the device or from a simulated clock. The virtual clock stores only its
 * elapsed seconds and the wall time that corresponds to zero elapsed, and derives the current wall
 * time from both, so advancing moves the two together while setting the wall clock leaves the
 * elapsed time untouched.
 */
#include "engine/base/Clock.h"

#include <chrono>
#include <ctime>

namespace engine {
namespace {

constexpr std::string_view VirtualStart = "2026-01-05T10:00:00+01:00";

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace

SystemClock::SystemClock() : _startSeconds(SteadySeconds()) {}

double SystemClock::Monotonic() const {
    return SteadySeconds() - _startSeconds;
}

DateTime SystemClock::UtcNow() const {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
    const Ticks sinceEpoch = std::chrono::floor<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime::FromUnixTime(TimeSpan::FromTicks(sinceEpoch.count()));
}

TimeSpan SystemClock::UtcOffsetAt(DateTime instant) const {
    const std::time_t seconds = instant.UnixTime().Ticks() / TimeSpan::TicksPerSecond;
    std::tm local{};
    tzset(); // The zone may have changed since the last call.
    // The offset is in seconds east of UTC, so a zone at +01:00 gives 3600. If the conversion
    // fails, the offset is zero.
    return localtime_r(&seconds, &local) ? TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff)) : TimeSpan();
}

VirtualClock::VirtualClock() {
    SetWallClockAndZone(VirtualStart);
}

DateTime VirtualClock::UtcNow() const {
    return _wallClockAtStart + TimeSpan::FromSeconds(_monotonic);
}

void VirtualClock::Advance(double seconds) {
    // Written so that NaN also counts as no step.
    _monotonic += seconds > 0.0 ? seconds : 0.0;
}

void VirtualClock::SetWallClock(DateTime now) {
    // With 30 seconds elapsed, setting 12:00:00 stores 11:59:30, and UtcNow adds the 30 seconds
    // back.
    _wallClockAtStart = now.ToUniversalTime() - TimeSpan::FromSeconds(_monotonic);
}

void VirtualClock::ShiftWallClock(double seconds) {
    SetWallClock(UtcNow() + TimeSpan::FromSeconds(seconds));
}

bool VirtualClock::SetWallClockAndZone(std::string_view text) {
    // Both parts are parsed before either is stored, so text that fails halfway changes nothing.
    const std::optional<TimeSpan> offset = DateTime::ParseOffset(text);
    const std::optional<DateTime> now = offset ? DateTime::Parse(text) : std::nullopt;
    if (!now) {
        return false;
    }
    SetWallClock(*now);
    SetUtcOffset(*offset);
    return true;
}

} // namespace engine
