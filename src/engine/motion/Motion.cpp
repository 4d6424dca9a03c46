/*
 * Advances the running motions each frame and turns elapsed seconds into a share of one play.
 * AdvanceAll feeds time to motions outside a timeline, GoTo handles delay, start and end, and
 * ShowPlay picks the play, applies the easing and calls Show. A Timeline is itself a motion, whose
 * Show moves its parts through GoTo. Kill only marks a motion dead, so callbacks may use it
 * freely; AdvanceAll takes dead ones off the shared list after its advancing loop.
 */
#include "engine/motion/Motion.h"

#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "engine/base/Numeric.h"
#include "engine/base/Time.h"

namespace engine {
namespace {

struct Motions {
    std::vector<std::unique_ptr<Motion>> All;
};

// Seconds. Durations are sums of floats; without it a motion could miss its last frame by a hair.
constexpr double Slack = 1e-5;

} // namespace

Motion& Motion::Run(std::unique_ptr<Motion> motion) {
    return *Global<Motions>().All.emplace_back(std::move(motion));
}

void Motion::AdvanceAll() {
    auto& all = Global<Motions>().All;
    // Callbacks may add motions. The fixed count leaves those for the next frame, and indexing
    // survives the growth of the vector.
    for (std::size_t i = 0, count = all.size(); i < count; ++i)
        if (Motion& motion = *all[i]; motion.IsActive() && !motion._timeline.IsSet())
            motion.Advance(motion.Unscaled ? Time::UnscaledDelta() : Time::Delta());
    for (auto& motion : all)
        if (!motion->IsActive())
            Retire(std::move(motion));
    std::erase(all, nullptr);
}

void Motion::KillOwnedBy(Owner owner, bool complete) {
    const auto& all = Global<Motions>().All;
    for (std::size_t i = 0, count = all.size(); i < count; ++i)
        if (Motion& motion = *all[i]; motion._owner == owner)
            complete ? motion.Complete() : motion.Kill();
}

bool Motion::IsActive() const {
    // A companion that was never set does not matter, but one that was set and is gone ends the
    // motion. A part also depends on its timeline.
    return IsAlive() && _owner && (Companion || !Companion.IsSet()) &&
           (!_timeline.IsSet() || (_timeline && _timeline->IsActive()));
}

void Motion::Complete() {
    // Its own update callback may ask again.
    if (std::exchange(_completing, true))
        return;
    // Adding the whole duration reaches the end from any point, so the final values and callbacks
    // still come. An endless motion has no end and is just killed.
    if (IsActive() && Loops != Tween::Forever)
        Advance(Duration());
    Kill();
}

void Motion::Advance(float seconds) {
    // An exception ends only the motion it came from, and the others still get their frame.
    try {
        GoTo(_elapsed + seconds);
    } catch (...) {
        Kill();
        ReportUncaught(std::current_exception());
    }
}

void Motion::GoTo(double time) {
    _elapsed = time;
    time -= Delay;
    // Applies only before the start. Once begun, a motion may be sent back into its delay, which
    // shows its first moment.
    if (time < -Slack && !_begun)
        return;
    if (!std::exchange(_begun, true)) {
        // Runs after the delay, so the starting values are those found at that moment.
        Begin();
        Guarded(OnStart);
    }

    const bool endless = Loops == Tween::Forever && !_timeline.IsSet();
    const bool atEnd = !endless && _elapsed + Slack >= Duration();
    // The end is shown as the last play at 1; by division, a finished play would come out as the
    // next one at 0. This also avoids dividing by zero seconds.
    if (atEnd || Seconds == 0) {
        ShowPlay(std::max(Loops, 1) - 1, 1);
    } else {
        // With a delay of 0.5 and plays of 2 seconds, 5.5 elapsed gives 5 / 2 = 2.5: play 2,
        // halfway through.
        const double plays = std::max(time, 0.0) / Seconds;
        ShowPlay(FloorToInt(plays), static_cast<float>(plays - std::floor(plays)));
    }
    if (!IsActive())
        return;
    Guarded(OnUpdate);
    if (atEnd && IsActive() && !std::exchange(_finished, true)) {
        // Killed before OnComplete, which thus sees an inactive motion. A part stays alive, since
        // its timeline may play it again.
        if (!_timeline.IsSet())
            Kill();
        Guarded(OnComplete);
    }
}

void Motion::ShowPlay(int play, float progress) {
    const auto isReversed = [this](int index) { return Looping == LoopType::Yoyo && index % 2 == 1; };
    // Brings the play left behind to its end first, so a long frame cannot skip it. An odd Yoyo
    // play ends at 0, and the next one goes on from there without a rewind.
    if (const int last = std::exchange(_play, play); play > last && IsActive()) {
        Show(isReversed(last) ? 0.0f : 1.0f);
        if (!isReversed(play) && IsActive())
            Rewind();
    }
    if (isReversed(play))
        progress = 1 - progress;
    if (!IsActive())
        return;
    if (!EasingCurve.IsEmpty())
        Show(EasingCurve.Evaluate(progress * EasingCurve.EndTime()));
    else
        Show(progress == 1 ? 1.0f : Eased(Easing, progress));
}

Timeline::Timeline(Owner owner) : Motion(owner, 0) {
    // The default ease would make the timeline's clock, and so all its parts, speed up and slow
    // down.
    Easing = Ease::Linear;
}

void Timeline::Insert(float at, Motion& motion) {
    // From here on AdvanceAll passes the motion over and the timeline moves it.
    motion._timeline = *this;
    _entries.insert(std::ranges::upper_bound(_entries, at, {}, &Entry::At), {at, motion});
    Seconds = std::max(Seconds, at + motion.Duration());
}

void Timeline::Show(float share) {
    const float time = Clamp01(share) * Seconds;
    // With parts at 0 and 1 and a frame from 0.5 to 1.5, the loop below brings the first part to 1
    // and starts the second there, and only then do both go on to 1.5.
    const float before = std::exchange(_time, time);
    if (time < before)
        return GoBackTo(time);
    // However long the frame, each part starts from what the others had done by its moment.
    for (std::size_t i = 0; i < _entries.size() && _entries[i].At <= time + Slack; ++i)
        if (_entries[i].At > before)
            GoOnTo(_entries[i].At, i + 1);
    // At the end the time has no limit, so rounding cannot leave a part short; GoOnTo caps it at
    // each part's duration.
    GoOnTo(share >= 1 ? std::numeric_limits<float>::max() : time, _entries.size());
}

void Timeline::GoOnTo(float time, std::size_t count) {
    for (std::size_t i = 0; i < count && _entries[i].At <= time + Slack; ++i)
        if (const auto [at, part] = _entries[i]; part && part->IsActive() && !part->_finished)
            part->GoTo(std::min(time - at, part->Duration()));
}

// Latest first, so that where several parts move one thing the earliest has the last word.
void Timeline::GoBackTo(float time) {
    for (std::size_t i = _entries.size(); i-- > 0;) {
        const auto [at, part] = _entries[i];
        // Parts that have not begun, or whose end still lies at or before `time`, keep their
        // state.
        if (!part || !part->IsActive() || !part->_begun || time >= at + part->Duration())
            continue;
        part->_finished = false;
        if (part->Duration() > 0 && part->_elapsed > 0)
            part->GoTo(std::max(time - at, 0.0f));
    }
}

void Timeline::Rewind() {
    _time = 0;
    // With 0, a part of no length at 0 would count as past and keep its finished mark, so the next
    // play would skip it.
    GoBackTo(-1);
}

} // namespace engine
