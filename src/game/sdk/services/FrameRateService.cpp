/*
 * Measures the frame rate over fixed windows and, for named stretches of play, counts frames and
 * spikes. Update drives the tags and the cap once the SDK is initialised, while the reports run in
 * their own routine.
 */
#include "game/sdk/services/FrameRateService.h"

#include "engine/base/Numeric.h"
#include "engine/base/Time.h"
#include "game/sdk/YebKit.h"

namespace game {
namespace {

constexpr double ReportSeconds = 20;
constexpr int UsualRate = 60;
constexpr int OptimisedRate = 30;

} // namespace

void FrameRateService::Update() {
    if (!YebKit::isInitialized())
        return;
    if (YebKit::remoteConfig().runtime.fps_optimisation_enable == 1)
        Time::SetTargetFrameRate(OptimisedRate);
    CountTags();
}

Routine FrameRateService::Report() {
    while (true) {
        const std::int64_t firstFrame = Time::Frame();
        const double start = Time::UnscaledNow();
        _wasPaused = false;
        co_await RealSeconds(ReportSeconds);
        const int measured = RoundToInt((Time::Frame() - firstFrame) / (Time::UnscaledNow() - start));
        const int inForce = Time::TargetFrameRate() > 0 ? Time::TargetFrameRate() : UsualRate;
        // 1200 frames in 20 s are sent as 60. A window with a pause in it may include time away,
        // so the target rate is sent instead.
        YebKit::trackEvent("fps", _wasPaused ? inForce : measured);
        PKBridgeManager::TrackAvailableMemory();
    }
}

void FrameRateService::BeginTag(const std::string& tag, double seconds) {
    // Tags exist only once the rules are set, which lets CountTags and EndTag use the rules
    // unchecked. Beginning a running tag again resets its counts.
    if (_tagRules)
        _tags[tag] = {.Length = seconds};
}

void FrameRateService::EndTag(const std::string& tag) {
    // The extracted node keeps the counts readable after the tag has left the map.
    const auto ended = _tags.extract(tag);
    if (!ended)
        return;
    if (const Tag& counted = ended.mapped(); counted.Spikes >= _tagRules->MinSpikes)
        PKBridgeManager::FpsLog(tag, RoundToInt(counted.Frames / counted.Seconds), counted.Spikes, GameContext);
}

void FrameRateService::CountTags() {
    for (auto next = _tags.begin(); next != _tags.end();) {
        // Steps on before EndTag can remove the entry, which would invalidate an iterator still on
        // it.
        auto& [name, tag] = *next++;
        tag.Seconds += Time::UnscaledDelta();
        tag.Frames += 1;
        // With a MinRate of 30, a frame of 0.05 s gives 1.5 and is a spike; one of 0.02 s gives
        // 0.6 and is not.
        tag.Spikes += Time::UnscaledDelta() * _tagRules->MinRate > 1;
        if (tag.Seconds >= tag.Length)
            EndTag(name);
    }
}

} // namespace game
