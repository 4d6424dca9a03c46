#pragma once

#include <string>
#include <vector>

#include "engine/motion/Tween.h"

namespace engine {

/// A named animation of fixed length, made of keyed tracks and timed events, for a ClipPlayer to play.
/// Tracks set absolute local values, so give them a node that no layout places. One whose target is gone is skipped.
class Clip {
public:
    Clip(std::string name, float seconds) : _name(std::move(name)), _length(seconds) {}

    Clip& Looping();

    Clip& Track(Owner target, Curve curve, std::function<void(float value)> apply);
    Clip& Scale(AnyNode node, Curve uniform);
    Clip& Scale(AnyNode node, Curve x, Curve y);
    Clip& MoveX(AnyNode node, Curve x) { return Move(node, 0, std::move(x)); }
    Clip& MoveY(AnyNode node, Curve y) { return Move(node, 1, std::move(y)); }
    /// Degrees about z.
    Clip& Angle(AnyNode node, Curve degrees);
    /// Shows the node from one moment up to another, and hides it outside them.
    Clip& Shown(AnyNode node, float from, float until = std::numeric_limits<float>::max());

    template <class T>
    Clip& Fade(T& target, Curve alpha) {
        return Track(target, std::move(alpha), [&target](float value) { Tween::SetAlphaOf(target, value); });
    }

    Clip& Event(float at, Action action);

    const std::string& Name() const { return _name; }
    float Length() const { return _length; }
    bool IsLooping() const { return _looping; }

    /// Poses every target as it is at `time`.
    void Sample(float time) const;
    /// Runs the events after `from` and up to `to`.
    void RaiseEvents(float from, float to) const;

private:
    Clip& Move(AnyNode node, int axis, Curve curve);

    std::string _name;
    float _length;
    bool _looping = false;
    std::vector<Callback<float>> _tracks;
    std::vector<std::pair<float, Action>> _events;
};

} // namespace engine
