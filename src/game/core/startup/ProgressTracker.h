#pragma once

#include <cstdint>
#include <map>
#include <mutex>

namespace game {

/// The progress of the level downloads at one moment.
struct PreloadSnapshot {
    float Progress01 = 1;
    std::int64_t DownloadedBytes = 0;
    std::int64_t TotalBytes = 0;
    float SpeedKBs = 0;
    bool HadFailedAttempt = false;
    bool IsStalled = false;
    bool HasPersistentError = false;
    bool HasWork = false;
    bool IsFrozen = false;
};

/// Adds up the progress of the level downloads for the preload screen. A failure freezes it until a download gets
/// further than before. Any thread may use it.
class ProgressTracker {
public:
    static constexpr double StallSeconds = 5.0;

    void BeginWork() { Reset(true); }
    void MarkNoWorkComplete() { Reset(false); }
    /// A download keeps one key for its life. Its total never shrinks.
    void Report(const void* key, std::int64_t downloadedBytes, std::int64_t totalBytes, float percent01);
    /// Nothing clears these two marks.
    void MarkFailedAttempt();
    void MarkPersistentError();
    void Freeze();
    void Unfreeze();
    PreloadSnapshot Snapshot() const;

private:
    struct Share {
        float Progress01() const;

        std::int64_t Downloaded = 0;
        std::int64_t TotalPinned = 0;
        float Percent = 0;
    };

    Share Sum() const;
    void Reset(bool hasWork);
    void TakeSample(double now, std::int64_t downloaded, float speedKBs);

    mutable std::mutex _lock;
    std::map<const void*, Share> _bundles;
    double _lastSampleTime = 0;
    std::int64_t _lastSampleDownloadedSum = 0;
    float _speedKBs = 0;
    bool _hadFailedAttempt = false;
    bool _persistentError = false;
    bool _frozen = false;
    float _freezeProgress01 = 0;
    std::int64_t _freezeDownloadedSum = 0;
    bool _hasWork = false;
};

} // namespace game
