#include "game/core/timers/WaitActivityWrap.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/core/logging/Logger.h"
#include "game/core/save/LevelIdMigrator.h"
#include "game/core/timers/LocalActivityService.h"

namespace game {
namespace {

TimeSpan WholeMilliseconds(float seconds) {
    return TimeSpan::FromMilliseconds(std::round(seconds * 1000.0));
}

WaitActivityWrapState StateOf(const Activity& activity) {
    switch (activity.State) {
    case ActivityState::Active: return WaitActivityWrapState::InProgress;
    case ActivityState::Completed: return WaitActivityWrapState::Completed;
    default: return WaitActivityWrapState::NotStarted;
    }
}

WaitingInfo InfoOf(const Activity& activity) {
    const auto total = static_cast<float>(activity.Duration.TotalSeconds());
    const float passed = std::min(total, static_cast<float>(activity.AsPassedTime().TotalSeconds()));
    return {total, passed, total - passed, StateOf(activity)};
}

bool IsReloadOfUnknownLevel(const Activity& activity) {
    const auto* reload = std::get_if<TimedCartReloadTasksActivitySubject>(&activity.Subject);
    return reload && reload->Id.Id == LevelIdMigrator::UnknownLevel;
}

} // namespace

WaitActivityWrap::WaitActivityWrap(LocalActivityService& service, ActivitySubject subject)
    : _service(service), _subject(std::move(subject)) {
    service.CompleteListener.Subscribe(*this, &WaitActivityWrap::OnActivityCompleted);
}

const Activity* WaitActivityWrap::GetActivity() const {
    if (std::holds_alternative<TimedCartReloadTasksActivitySubject>(_subject))
        RemoveReloadsOfUnknownLevels();
    for (const Activity& activity : _service->List()) {
        if (activity.Type == ActivityType::TimedTasks && activity.Subject == _subject)
            return &activity;
    }
    return nullptr;
}

WaitActivityWrapState WaitActivityWrap::GetCurrentState() const {
    const Activity* activity = GetActivity();
    return activity ? StateOf(*activity) : WaitActivityWrapState::NotStarted;
}

std::optional<WaitingInfo> WaitActivityWrap::GetWaitingInfo() const {
    const Activity* activity = GetActivity();
    return activity ? std::optional(InfoOf(*activity)) : std::nullopt;
}

float WaitActivityWrap::GetElapsedSeconds() const {
    return GetWaitingInfo().value_or(WaitingInfo()).SecondsPassed;
}

std::optional<float> WaitActivityWrap::GetRemainingSeconds() const {
    const std::optional<WaitingInfo> info = GetWaitingInfo();
    return info ? std::optional(info->SecondsToGo) : std::nullopt;
}

Activity WaitActivityWrap::StartActivity(float totalSeconds) {
    return StartActivity(totalSeconds, _subject);
}

Activity WaitActivityWrap::StartActivity(float totalSeconds, ActivitySubject subject) {
    return StartActivity(WholeMilliseconds(totalSeconds), std::move(subject));
}

Activity WaitActivityWrap::StartActivity(TimeSpan duration) {
    return StartActivity(duration, _subject);
}

Activity WaitActivityWrap::StartActivity(TimeSpan duration, ActivitySubject subject) {
    RemoveActivity();
    Activity activity = _service->Schedule(ActivityType::TimedTasks, duration, std::move(subject));
    Started.Raise();
    return activity;
}

void WaitActivityWrap::Replay() {
    if (const Activity* activity = GetActivity())
        StartActivity(activity->Duration);
}

void WaitActivityWrap::SkipSeconds(float seconds) {
    const Activity* activity = GetActivity();
    if (!activity)
        return;

    // A float cannot say exactly what is left, and a skip to the end must not fall a tick short of it.
    const TimeSpan left = std::max(activity->EndsAt - _service->CurrentDateTime(), TimeSpan());
    const TimeSpan skipped =
        seconds >= InfoOf(*activity).SecondsToGo ? left : std::clamp(WholeMilliseconds(seconds), TimeSpan(), left);
    if (Logger::IsVerbose())
        Logger::InfoBy(*this,
                       fmt::format("Skip seconds. Activity: {}. Seconds: {}", activity->Id, skipped.TotalSeconds()));
    _service->Skip(activity->Id, skipped);
}

void WaitActivityWrap::Complete() {
    SkipSeconds(std::numeric_limits<float>::max());
}

void WaitActivityWrap::RemoveActivity() {
    if (const Activity* activity = GetActivity())
        _service->Remove(activity->Id);
}

void WaitActivityWrap::PrepareDestroy() {
    RemoveActivity();
    _service->CompleteListener.Unsubscribe(*this);
}

void WaitActivityWrap::OnActivityCompleted(const Activity& completed) {
    const Activity* own = GetActivity();
    if (own && own->Id == completed.Id)
        OnComplete.Raise();
}

void WaitActivityWrap::RemoveReloadsOfUnknownLevels() const {
    // Each removal changes the list, so the search starts over.
    const std::vector<Activity>& list = _service->List();
    for (auto stale = std::ranges::find_if(list, IsReloadOfUnknownLevel); stale != list.end();
         stale = std::ranges::find_if(list, IsReloadOfUnknownLevel))
        _service->Remove(stale->Id);
}

} // namespace game
