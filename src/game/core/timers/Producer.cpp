/*
 * Turns elapsed time into units by running production cycles one after another on a single saved
 * timer. A cycle starts the timer, and its completion removes the timer, calls Produce and tries
 * to start the next cycle. Time that passes in a lump, by a skip, a pause or a closed game, goes
 * through Skip: it finishes the running cycle, produces the whole cycles that fit and starts a
 * last one partly done. Subclasses say through GetCycles how many cycles remain, and Produce is
 * expected to use them up.
 */
#include "game/core/timers/Producer.h"

#include <algorithm>
#include <utility>

#include "engine/async/Routine.h"
#include "engine/base/Numeric.h"
#include "game/core/logging/Logger.h"

namespace game {
namespace {

// Cycles that take no time, under a huge capacity, would otherwise freeze the game at each return to it.
constexpr int MostCyclesPerSkip = 10'000;

} // namespace

Producer::Producer(WaitActivityWrap& activityWrap, Signal<float>& onFocusReturned) : _activityWrap(activityWrap) {
    Start(*this, UpdateEveryFrame());
    onFocusReturned.Subscribe(*this, &Producer::OnFocusReturned);
}

Routine Producer::UpdateEveryFrame() {
    for (;;) {
        // The wait comes first because the constructor starts this routine: OnUpdate is virtual,
        // and the subclass is not yet built at that point.
        co_await NextFrame();
        OnUpdate(Producing(), _currentCycle, ProductionType::Timer);
    }
}

bool Producer::Producing() const {
    return _activityWrap->GetCurrentState() == WaitActivityWrapState::InProgress;
}

float Producer::RemainingCycleTime() const {
    return Producing() ? GetWaitingTime().SecondsToGo : 0.0f;
}

WaitingInfo Producer::GetWaitingTime() const {
    return _activityWrap->GetWaitingInfo().value_or(WaitingInfo());
}

Producer::Cycles Producer::FutureCycles() const {
    const Cycles cycles = GetCycles();
    // GetCycles includes the running cycle, so 3 cycles with one running leave 2. The floor of 0
    // covers a subclass that reports none while the timer still runs.
    return {std::max(SaturatingAdd(cycles.Count, Producing() ? -1 : 0), 0), cycles.Each};
}

float Producer::UnlaunchedProductionTime() const {
    const Cycles future = FutureCycles();
    return static_cast<float>(future.Count) * future.Each.Duration;
}

int Producer::GetProducableCount(float seconds) const {
    const float left = seconds - RemainingCycleTime();
    if (left < 0.0f)
        return 0;
    const Cycles future = FutureCycles();
    // With 25 s given, 5 s left on the running cycle and 3 further cycles of 10 s, 20 s remain, 2
    // cycles fit and the result is 3. Cycles without a length all fit, which also avoids dividing
    // by zero.
    const int fitting = future.Each.Duration > 0.0f ? Saturate(left / future.Each.Duration) : future.Count;
    return (Producing() ? 1 : 0) + std::min(fitting, future.Count);
}

void Producer::ActualizeProducing() {
    const WaitActivityWrapState state = _activityWrap->GetCurrentState();
    Logger::VerboseBy(*this, fmt::format("ActualizeProducing. Producer: {}. Activity state: {}", DebugName, state));
    if (state == WaitActivityWrapState::InProgress)
        ListenToTimer();
    if (state != WaitActivityWrapState::Completed)
        return;

    // Read before StopActivity, which removes the activity that holds EndsAt.
    const TimeSpan sinceItEnded = DateTime::Now() - _activityWrap->GetActivity()->EndsAt;
    StopActivity();
    if (const Cycles cycles = GetCycles(); cycles.Count > 0) {
        // This unit is for the cycle that ended; Skip then handles the time since. If 10 s cycles
        // ended 25 s ago and enough remain, Skip yields two more and starts another with 5 s done.
        Produce(cycles.Each, ProductionType::OfflineOrPause);
        Skip(sinceItEnded.TotalSeconds(), ProductionType::OfflineOrPause);
    }
}

bool Producer::TryStartProductionInternal() {
    // IsAlive is asked first, so a producer disposed of during Produce does not start a new timer.
    if (!IsAlive() || Producing() || !CanProduce() || !CanStartProduction() || !NeedToProduce())
        return false;
    StartProduction(GetCycles().Each, /*startTimer=*/true);
    return true;
}

void Producer::StartProduction(CycleParameters cycle, bool startTimer) {
    _currentCycle = cycle;
    if (startTimer) {
        _activityWrap->StartActivity(cycle.Duration);
        ListenToTimer();
    }
    OnCycleStarted(cycle);
}

void Producer::ListenToTimer() {
    // Unsubscribing first keeps a single subscription however often this is called; a double one
    // would complete a cycle twice.
    _activityWrap->OnComplete.Unsubscribe(*this, &Producer::OnActivityCompleted);
    _activityWrap->OnComplete.Subscribe(*this, &Producer::OnActivityCompleted);
}

void Producer::StopActivity() {
    _activityWrap->OnComplete.Unsubscribe(*this, &Producer::OnActivityCompleted);
    _activityWrap->RemoveActivity();
}

void Producer::OnActivityCompleted() {
    OnCycleCompleted(_isAutoStartProductionAllowed);
}

void Producer::OnCycleCompleted(bool isTryStartNew) {
    // The timer has to go before Produce and the restart, since TryStartProductionInternal refuses
    // while a cycle is in progress.
    StopActivity();
    Produce(_currentCycle, ProductionType::Timer);
    if (isTryStartNew)
        TryStartProductionInternal();
}

void Producer::ProduceAtOnce(CycleParameters cycle, ProductionType type) {
    // Without a timer the subclass still gets OnCycleStarted before Produce, as in a normal cycle.
    StartProduction(cycle, /*startTimer=*/false);
    Produce(cycle, type);
}

void Producer::SkipAll() {
    if (Producing())
        SkipCurrentActivity(RemainingCycleTime(), /*isTryStartNew=*/false);
    // The count is read once, after the running cycle has ended. Read anew in the condition, it
    // would shrink as units are produced, and 4 cycles would stop after 2.
    const Cycles cycles = GetCycles();
    for (int cycle = 0; cycle < cycles.Count && CanProduce(); ++cycle)
        ProduceAtOnce(cycles.Each, ProductionType::Skip);
}

void Producer::Skip(double seconds, ProductionType type) {
    // Written this way round, the test turns a negative number and also NaN into 0.
    seconds = seconds > 0.0 ? seconds : 0.0;
    if (Producing()) {
        seconds = SkipCurrentActivity(seconds, /*isTryStartNew=*/false);
        // Zero also comes back when the cycle is still running; the start below then does nothing.
        if (seconds == 0.0) {
            // A skip of exactly what was left has ended the cycle.
            TryStartProductionInternal();
            return;
        }
    }

    const Cycles cycles = GetCycles();
    for (int cycle = 0; cycle < std::min(cycles.Count, MostCyclesPerSkip) && CanProduce(); ++cycle) {
        // A cycle that fits exactly is still produced at once: 20 s with 10 s cycles gives two
        // units, and a third cycle starts with its full time to go.
        if (cycles.Each.Duration > seconds) {
            TryStartProductionInternal();
            // A cycle that could not start has nothing left to go, and skipping it would yield a unit for free.
            if (Producing())
                SkipCurrentActivity(seconds, /*isTryStartNew=*/true);
            return;
        }
        ProduceAtOnce(cycles.Each, type);
        seconds -= cycles.Each.Duration;
    }
    if (!CanStartProduction())
        StopActivity();
}

// Returns the seconds that the running cycle did not need.
double Producer::SkipCurrentActivity(double seconds, bool isTryStartNew) {
    const float secondsToGo = GetWaitingTime().SecondsToGo;
    // With 25 s to skip and 10 s to go, the cycle is completed here and 15 s are returned for the
    // caller to use.
    if (seconds >= secondsToGo) {
        OnCycleCompleted(isTryStartNew);
        return seconds - secondsToGo;
    }

    // SkipSeconds may bring the timer to its end and so call OnActivityCompleted, which reads this
    // flag. It is lowered for that call and then put back; an outer call that has already lowered
    // it is respected.
    const bool wasAllowed =
        std::exchange(_isAutoStartProductionAllowed, _isAutoStartProductionAllowed && isTryStartNew);
    _activityWrap->SkipSeconds(static_cast<float>(seconds));
    _isAutoStartProductionAllowed = wasAllowed;
    return 0.0;
}

void Producer::OnFocusReturned(float delta) {
    Skip(delta, ProductionType::OfflineOrPause);
    Logger::VerboseBy(*this, fmt::format("skipped by focus {}s", Saturate(delta)));
}

} // namespace game
