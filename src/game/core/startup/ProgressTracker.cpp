/*
 * Merges the reports of several downloads into one total, guarded by one mutex. Report stores a
 * download's share under its key and takes a speed sample when the byte sum changes; Snapshot
 * copies out one consistent state. Marking a failure also freezes the tracker at its current
 * progress and bytes, and Report thaws it once the sum gets past either. Sum and TakeSample do not
 * lock, so their callers must hold the mutex.
 */
#include "game/core/startup/ProgressTracker.h"

#include "engine/base/Clock.h"
#include "engine/base/Global.h"
#include "engine/base/Math.h"
#include "game/Prelude.h"

namespace game {
namespace {

// The least time in seconds to divide a sample by, so that two reports at the same instant still
// give a finite speed.
constexpr double ShortestSample = 0.0001;
constexpr float ThawingProgress = 0.001f;

double Now() {
    return Service<Clock>().Monotonic();
}

} // namespace

float ProgressTracker::Share::Progress01() const {
    // Bytes decide as soon as any total is known; until then the mean percentage stands in.
    return Clamp01(TotalPinned > 0 ? static_cast<float>(Downloaded) / static_cast<float>(TotalPinned) : Percent);
}

ProgressTracker::Share ProgressTracker::Sum() const {
    Share sum;
    for (const auto& [key, bundle] : _bundles) {
        sum.Downloaded += bundle.Downloaded;
        sum.TotalPinned += bundle.TotalPinned;
        // Adds up to the mean: two bundles at 0.5 and 1 give 0.25 + 0.5 = 0.75.
        sum.Percent += bundle.Percent / static_cast<float>(_bundles.size());
    }
    return sum;
}

void ProgressTracker::TakeSample(double now, std::int64_t downloaded, float speedKBs) {
    _lastSampleTime = now;
    _lastSampleDownloadedSum = downloaded;
    _speedKBs = speedKBs;
}

void ProgressTracker::Reset(bool hasWork) {
    const double now = Now();
    const std::scoped_lock lock(_lock);
    _hasWork = hasWork;
    _frozen = false;
    _bundles.clear();
    TakeSample(now, 0, 0);
}

void ProgressTracker::Report(const void* key, std::int64_t downloadedBytes, std::int64_t totalBytes, float percent01) {
    const double now = Now();
    const std::scoped_lock lock(_lock);
    Share& bundle = _bundles[key];
    bundle = {downloadedBytes, std::max(bundle.TotalPinned, totalBytes), Clamp01(percent01)};

    const Share sum = Sum();
    if (_frozen) {
        // With unchanged bytes, progress must rise by more than 0.001: frozen at 0.4, a report of
        // 0.4005 stays frozen and 0.402 thaws.
        _frozen = sum.Downloaded <= _freezeDownloadedSum && sum.Progress01() <= _freezeProgress01 + ThawingProgress;
        // Sampling restarts at the thaw, so the frozen time does not count towards the next speed.
        if (!_frozen)
            TakeSample(now, sum.Downloaded, 0);
    } else if (sum.Downloaded != _lastSampleDownloadedSum) {
        // For example, 2048 more bytes after 0.5 seconds are 2 KB / 0.5 = 4 KB/s.
        const double kilobytes = static_cast<double>(sum.Downloaded - _lastSampleDownloadedSum) / 1024;
        TakeSample(now, sum.Downloaded,
                   static_cast<float>(kilobytes / std::max(now - _lastSampleTime, ShortestSample)));
    }
}

void ProgressTracker::MarkFailedAttempt() {
    {
        // The inner scope releases the mutex before Freeze locks it again; it is not recursive, so
        // holding it across the call would deadlock.
        const std::scoped_lock lock(_lock);
        _hadFailedAttempt = true;
    }
    Freeze();
}

void ProgressTracker::MarkPersistentError() {
    {
        const std::scoped_lock lock(_lock);
        _persistentError = true;
    }
    Freeze();
}

void ProgressTracker::Freeze() {
    const std::scoped_lock lock(_lock);
    // A repeated freeze keeps the first marks, so later failures do not raise what a download must
    // pass.
    if (std::exchange(_frozen, true))
        return;
    const Share sum = Sum();
    _freezeProgress01 = sum.Progress01();
    _freezeDownloadedSum = sum.Downloaded;
}

void ProgressTracker::Unfreeze() {
    const std::scoped_lock lock(_lock);
    _frozen = false;
}

PreloadSnapshot ProgressTracker::Snapshot() const {
    const double now = Now();
    const std::scoped_lock lock(_lock);
    if (!_hasWork)
        return {};
    const Share sum = Sum();
    return {.Progress01 = _frozen ? _freezeProgress01 : sum.Progress01(),
            .DownloadedBytes = sum.Downloaded,
            .TotalBytes = sum.TotalPinned,
            .SpeedKBs = _frozen ? 0 : _speedKBs,
            .HadFailedAttempt = _hadFailedAttempt,
            .IsStalled = !_frozen && now - _lastSampleTime >= StallSeconds,
            .HasPersistentError = _persistentError,
            .HasWork = true,
            .IsFrozen = _frozen};
}

} // namespace game
