/*
 * Builds a clip from tracks and events and poses it for a given time. Each track is a callback
 * tied to its target, which evaluates its curves and writes the result, so Sample only passes the
 * time on, in the order the tracks were added. Events are kept apart, so posing a moment does not
 * raise them.
 */
#include "engine/motion/Clip.h"

namespace engine {

Clip& Clip::Looping() {
    _looping = true;
    return *this;
}

Clip& Clip::Track(Owner target, Curve curve, std::function<void(float)> apply) {
    _tracks.emplace_back(
        target, [curve = std::move(curve), apply = std::move(apply)](float time) { apply(curve.Evaluate(time)); });
    return *this;
}

Clip& Clip::Scale(AnyNode node, Curve uniform) {
    return Track(*node, std::move(uniform), [node](float scale) { node->SetLocalScale(scale); });
}

Clip& Clip::Scale(AnyNode node, Curve x, Curve y) {
    _tracks.emplace_back(*node, [node, x = std::move(x), y = std::move(y)](float time) {
        node->SetLocalScale({x.Evaluate(time), y.Evaluate(time)});
    });
    return *this;
}

Clip& Clip::Move(AnyNode node, int axis, Curve curve) {
    return Track(*node, std::move(curve), [node, axis](float value) {
        // Read afresh at each sample so that only one axis changes, which lets MoveX and MoveY
        // work on the same node.
        Vec3 position = node->LocalPosition();
        position[axis] = value;
        node->SetLocalPosition(position);
    });
}

Clip& Clip::Angle(AnyNode node, Curve degrees) {
    return Track(*node, std::move(degrees), [node](float angle) { node->SetLocalAngle(angle); });
}

Clip& Clip::Shown(AnyNode node, float from, float until) {
    _tracks.emplace_back(*node, [node, from, until](float time) { node->SetActive(time >= from && time < until); });
    return *this;
}

Clip& Clip::Event(float at, Action action) {
    _events.emplace_back(at, action);
    return *this;
}

void Clip::Sample(float time) const {
    for (const auto& track : _tracks)
        track(time);
}

void Clip::RaiseEvents(float from, float to) const {
    // Leaving out `from` and including `to` lets adjoining steps raise an event once: one at 0.5
    // runs for 0.4 to 0.5, but not for 0.5 to 0.6.
    for (const auto& [at, action] : _events)
        if (at > from && at <= to)
            action();
}

} // namespace engine
