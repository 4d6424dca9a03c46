/*
 * Drives a clip with a linear tween whose value is the clip's time in seconds. Each step poses the
 * clip, then raises the events passed since the step before. Play looks the name up before
 * stopping anything, so an unknown name throws and leaves the current clip running.
 */
#include "engine/motion/ClipPlayer.h"

#include <fmt/format.h>

namespace engine {

Tween ClipPlayer::Play(std::string_view name, Action onEnd) {
    const Clip& clip = Named(name);
    Stop();
    if (!Node().IsActiveInHierarchy())
        return {};
    // The clips sit in a deque, so adding more at the end leaves this pointer and the captured
    // reference valid.
    _current = &clip;
    const auto show = [&clip, last = -1.0f](float time) mutable {
        // Time running backwards means a new loop. Starting from -1 then includes events at 0
        // again.
        const float from = time < last ? -1.0f : last;
        last = time;
        clip.Sample(time);
        clip.RaiseEvents(from, time);
    };
    const auto end = [this, &clip, onEnd] {
        onEnd();
        OnEnded.Raise(clip.Name());
    };
    const Tween playing = _playing = Tween::Value(*this, 0.0f, clip.Length(), clip.Length(), show)
                                         .Ease(Ease::Linear)
                                         .Loops(clip.IsLooping() ? Tween::Forever : 1)
                                         .Unscaled(Unscaled)
                                         .OnComplete({*this, end});
    // Only poses; an event at 0 waits for the tween's first step.
    clip.Sample(0);
    return playing;
}

bool ClipPlayer::Has(std::string_view name) const {
    return std::ranges::find(_clips, name, &Clip::Name) != _clips.end();
}

void ClipPlayer::OnEnable() {
    if (PlayOnEnable && !_clips.empty())
        Play();
}

const Clip& ClipPlayer::Named(std::string_view name) const {
    const auto clip = name.empty() ? _clips.begin() : std::ranges::find(_clips, name, &Clip::Name);
    if (clip == _clips.end())
        throw std::logic_error(fmt::format("{} has no clip \"{}\"", Node().Path(), name));
    return *clip;
}

} // namespace engine
