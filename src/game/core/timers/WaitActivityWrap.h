#pragma once

#include <optional>

#include "engine/base/Signal.h"
#include "game/core/timers/Activity.h"

namespace game {

class LocalActivityService;

NAMED_ENUM(WaitActivityWrapState, std::int32_t, NotStarted, InProgress, Completed);

/// A timer at one moment. Between the clock's being set back and the service's next pass, SecondsPassed is negative and
/// more than the total is to go.
struct WaitingInfo {
    float TotalSeconds = 0.0f;
    float SecondsPassed = 0.0f;
    float SecondsToGo = 0.0f;
    WaitActivityWrapState State{};
};

/// A feature's handle on the saved timer of one subject. It looks the timer up whenever it is asked, so a new wrap
/// finds what an earlier one started; a timer that ended while the game was closed shows as Completed and raises
/// nothing. Destroying a wrap leaves its timer running. Hold it as Owned<> where a handler of its own may drop it.
class WaitActivityWrap : public Object {
public:
    WaitActivityWrap(LocalActivityService& service, ActivitySubject subject);
    WaitActivityWrap(const WaitActivityWrap&) = delete;

    const ActivitySubject& Subject() const { return _subject; }

    /// Null when there is none; good until any timer changes. The queries allocate nothing.
    const Activity* GetActivity() const;
    WaitActivityWrapState GetCurrentState() const;
    std::optional<WaitingInfo> GetWaitingInfo() const;
    float GetElapsedSeconds() const;
    std::optional<float> GetRemainingSeconds() const;

    /// These replace any earlier run. Seconds are rounded to milliseconds.
    Activity StartActivity(float totalSeconds);
    Activity StartActivity(float totalSeconds, ActivitySubject subject);
    Activity StartActivity(TimeSpan duration);
    Activity StartActivity(TimeSpan duration, ActivitySubject subject);
    /// Starts the timer over with its present length.
    void Replay();

    /// Reaching the end raises OnComplete inside the call, also for a timer that was Completed already.
    void SkipSeconds(float seconds);
    void Complete();

    void RemoveActivity();
    /// Removes the timer and stops listening.
    void PrepareDestroy();

    Signal<> Started;
    Signal<> OnComplete;

private:
    void OnActivityCompleted(const Activity& completed);
    void RemoveReloadsOfUnknownLevels() const;

    Ref<LocalActivityService> _service;
    ActivitySubject _subject;
};

/// A wrap whose subject is of one family: `StringActivityWrap timer(service, {"DeliveryEventButton"});`
template <class SubjectRecord>
class TypedActivityWrap final : public WaitActivityWrap {
public:
    TypedActivityWrap(LocalActivityService& service, SubjectRecord subject)
        : WaitActivityWrap(service, std::move(subject)) {}
};

using BoosterActivityWrap = TypedActivityWrap<BoosterTasksActivitySubject>;
using FieldPlantActivityWrap = TypedActivityWrap<FieldPlantTasksActivitySubject>;
using FieldInitialPlantActivityWrap = TypedActivityWrap<FieldInitPlantTasksActivitySubject>;
using LootBoxReloadsActivityWrap = TypedActivityWrap<LootboxReloadTasksActivitySubject>;
using OffersActivityWrap = TypedActivityWrap<OffersTasksActivitySubject>;
using StringActivityWrap = TypedActivityWrap<StringTasksActivitySubject>;
using TimedCartReloadsActivityWrap = TypedActivityWrap<TimedCartReloadTasksActivitySubject>;
using TimedTasksActivityWrap = TypedActivityWrap<TimedTasksActivitySubject>;

} // namespace game
