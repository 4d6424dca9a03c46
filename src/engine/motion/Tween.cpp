/*
 * Turns a reader of a start state and a function that shows a share of the way into a motion,
 * which Motion::Run takes over while the Tween keeps only a reference to it. The tweens of nodes
 * and of accessors meet in Maker::Make and differ just in the state that they read and in how they
 * lead from it to the end. Settings write into the shared motion, so they work through any copy of
 * the handle. A Sequence is a Tween whose motion is a Timeline, on which it places the motions of
 * other tweens.
 */
#include "engine/motion/Tween.h"

#include "engine/base/Numeric.h"
#include "engine/base/Random.h"
#include "engine/motion/Motion.h"

namespace engine {
namespace {

/// Shows something from the state that it found at its start and the share of the way.
template <class State>
class Change final : public Motion {
public:
    using Shower = std::function<void(const State& start, float share, bool relative)>;

    Change(Owner owner, float seconds, std::function<State()> read, Shower show)
        : Motion(owner, seconds), _read(std::move(read)), _show(std::move(show)) {}

private:
    // Reading waits until here, so whatever moved the target after the tween was made counts
    // towards the start.
    void Begin() override { _start = _read(); }
    // The flag is looked up at each call, so Tween::Relative can still set it after the motion was
    // made.
    void Show(float share) override { _show(_start, share, Relative); }

    std::function<State()> _read;
    Shower _show;
    State _start;
};

/// One of a node's vectors.
struct Channel {
    // Plain function pointers, which lambdas without captures convert to; that lets the channels
    // be constants and be copied into closures.
    Vec3 (*Get)(const SceneNode&);
    void (*Set)(SceneNode&, Vec3);
};

constexpr Channel WorldPosition = {[](const SceneNode& node) { return node.Position(); },
                                   [](SceneNode& node, Vec3 value) { node.SetPosition(value); }};
constexpr Channel LocalPosition = {[](const SceneNode& node) { return node.LocalPosition(); },
                                   [](SceneNode& node, Vec3 value) { node.SetLocalPosition(value); }};
constexpr Channel LocalScale = {[](const SceneNode& node) { return node.LocalScale(); },
                                [](SceneNode& node, Vec3 value) { node.SetLocalScale(value); }};
constexpr Channel LocalEuler = {[](const SceneNode& node) { return node.LocalEuler(); },
                                [](SceneNode& node, Vec3 value) { node.SetLocalEuler(value); }};

int SwingCount(float seconds, int vibrato) {
    // At least 2, so that one swing lies between the two ends at rest; at most 1000, which bounds
    // the list. The defaults, 0.3 seconds at 10 a second, give 3.
    return std::clamp(FloorToInt(seconds * vibrato), 2, 1000);
}

std::vector<Vec3> Swings(const Shake& shake) {
    const int count = SwingCount(shake.Seconds, shake.Vibrato);
    // The first and the last entry stay zero, so the node leaves from its rest and comes back to
    // it. A count of 3 makes 4 entries, of which 1 and 2 are swings.
    std::vector<Vec3> swings(count + 1);
    float angle = Chance().Range(0.0f, 360.0f);
    for (int i = 1; i < count; ++i) {
        // The angle builds on the previous one, and the half turn sends the node back across its
        // rest.
        angle += 180 + Chance().Range(-shake.Randomness, shake.Randomness) / 2;
        const Vec2 direction(std::cos(Radians(angle)), std::sin(Radians(angle)));
        // The first swing keeps its full strength: with a count of 3, the two swings get 1 and
        // 2/3.
        const float fade = shake.FadeOut ? 1 - static_cast<float>(i - 1) / count : 1.0f;
        swings[i] = Vec3(direction, i % 2 ? 1 : -1) * shake.Strength * fade;
    }
    return swings;
}

// Odd swings go along Strength, even ones against it and scaled by Elasticity. With a count of 3
// and an Elasticity of 0.5, the entries are 0, Strength, -Strength / 3 and 0. An Elasticity of 0
// brings the node back to rest without crossing it.
std::vector<Vec3> Swings(const Punch& punch) {
    const int count = SwingCount(punch.Seconds, punch.Vibrato);
    std::vector<Vec3> swings(count + 1);
    for (int i = 1; i < count; ++i)
        swings[i] = punch.Strength * (1 - static_cast<float>(i - 1) / count) * (i % 2 ? 1 : -Clamp01(punch.Elasticity));
    return swings;
}

template <class Value>
Value Between(const Value& from, const Value& to, float share, bool relative) {
    // From 2 with a `to` of 5, half the way is 3.5, or 4.5 when relative, as the end is then 7.
    const Value end = relative ? from + to : to;
    // The end is returned as it is, since interpolating could miss it by a rounding error.
    // Unclamped, so an ease that overshoots can carry the value past the end.
    return share == 1 ? end : LerpUnclamped(from, end, share);
}

} // namespace

// Nested in Tween to reach its protected constructor and its motion.
struct Tween::Maker {
    template <class Read, class Show>
    static Tween Make(Owner owner, float seconds, Read read, Show show) {
        // The type that `read` returns becomes the state of the Change, so `show` must accept that
        // same type as its start.
        return Tween(Motion::Run(std::make_unique<Change<decltype(read())>>(owner, seconds, read, std::move(show))));
    }

    // The closures hold the node by reference, so it must be the owner as well: the tween then
    // ends with it.
    static Tween Glide(SceneNode& node, Channel channel, Vec3 to, float seconds) {
        return Make(
            node, seconds, [&node, channel] { return channel.Get(node); },
            [&node, channel, to](Vec3 from, float share, bool relative) {
                channel.Set(node, Between(from, to, share, relative));
            });
    }

    static Tween GlideAxis(SceneNode& node, Channel channel, int axis, float to, float seconds) {
        // The vector is read afresh at each step and only one part replaced, so tweens of other
        // axes can run on the same node at the same time.
        const auto set = [channel, axis](SceneNode& target, float part) {
            Vec3 value = channel.Get(target);
            value[axis] = part;
            channel.Set(target, value);
        };
        return Property(
            node, [channel, axis](SceneNode& target) { return channel.Get(target)[axis]; }, set, to, seconds);
    }

    template <class Effect>
    static Tween Swing(SceneNode& node, Channel channel, const Effect& effect) {
        // The swings are worked out once, when the tween is made. They are offsets from rest
        // already, so the relative flag is ignored.
        const auto show = [&node, channel, swings = Swings(effect)](Vec3 rest, float share, bool) {
            const int last = static_cast<int>(swings.size()) - 1;
            const float place = Clamp01(share) * last;
            // Held below the last entry so that `from + 1` exists. With 4 entries, a share of 0.5
            // is place 1.5, halfway from entry 1 to entry 2; a share of 1 is place 3, which
            // becomes all of the step from entry 2 to entry 3.
            const int from = std::min(static_cast<int>(place), last - 1);
            channel.Set(node, rest + Lerp(swings[from], swings[from + 1], Eased(Ease::InOutSine, place - from)));
        };
        // Each swing is eased by itself, so the whole runs evenly; another ease would bunch the
        // swings together.
        return Make(
                   node, effect.Seconds, [&node, channel] { return channel.Get(node); }, show)
            .Ease(Ease::Linear);
    }

    template <class Get, class Set>
    static Tween Orient(SceneNode& node, Get get, Set set, Vec3 degrees, float seconds) {
        return Make(
            node, seconds, [&node, get] { return (node.*get)(); },
            [&node, set, degrees](Quat from, float share, bool relative) {
                (node.*set)(relative ? from * FromEuler(degrees * share) : glm::slerp(from, FromEuler(degrees), share));
            });
    }

    template <class Field, class Value>
    static Tween With(const Tween& tween, Field Motion::*field, Value value) {
        // A setting for an empty handle is dropped.
        if (Motion* motion = tween._motion.Get())
            motion->*field = std::move(value);
        return tween;
    }
};

Tween Tween::Move(AnyNode node, Point to, float seconds) {
    return Maker::Glide(*node, WorldPosition, to, seconds);
}
Tween Tween::LocalMove(AnyNode node, Point to, float seconds) {
    return Maker::Glide(*node, LocalPosition, to, seconds);
}
Tween Tween::LocalMoveAxis(AnyNode node, int axis, float to, float seconds) {
    return Maker::GlideAxis(*node, LocalPosition, axis, to, seconds);
}

Tween Tween::Jump(AnyNode node, Point to, float height, int jumps, float seconds) {
    const auto show = [node, to = static_cast<Vec3>(to), height, jumps](Vec3 from, float share, bool relative) {
        // The place within the current arc, 0 to 1. With 2 jumps, a share of 0.25 or 0.75 gives
        // 0.5, where 4 * 0.5 * 0.5 is 1 and the node is at full height. A share of 1 gives 0, so
        // it lands.
        const float arc = glm::fract(Clamp01(share) * std::max(jumps, 1));
        node->SetPosition(Between(from, to, share, relative) + Vec3(0, 4 * height * arc * (1 - arc), 0));
    };
    return Maker::Make(
               *node, seconds, [node] { return node->Position(); }, show)
        .Ease(Ease::Linear);
}

Tween Tween::Scale(AnyNode node, ScaleFactors to, float seconds) {
    return Maker::Glide(*node, LocalScale, to, seconds);
}
Tween Tween::Rotate(AnyNode node, Vec3 degrees, float seconds) {
    return Maker::Orient(*node, &SceneNode::Rotation, &SceneNode::SetRotation, degrees, seconds);
}
Tween Tween::LocalRotate(AnyNode node, Vec3 degrees, float seconds) {
    return Maker::Orient(*node, &SceneNode::LocalRotation, &SceneNode::SetLocalRotation, degrees, seconds);
}

// Multiplying on the left turns about the world's axes, and scaling the angles keeps whole turns.
// It always counts from the start, whatever the relative flag says.
Tween Tween::Turn(AnyNode node, Vec3 degrees, float seconds) {
    return Maker::Make(
        *node, seconds, [node] { return node->Rotation(); },
        [node, degrees](Quat from, float share, bool) { node->SetRotation(FromEuler(degrees * share) * from); });
}

Tween Tween::ShakePosition(AnyNode node, const Shake& shake) {
    return Maker::Swing(*node, LocalPosition, shake);
}
Tween Tween::ShakeScale(AnyNode node, const Shake& shake) {
    return Maker::Swing(*node, LocalScale, shake);
}
Tween Tween::ShakeRotation(AnyNode node, const Shake& shake) {
    return Maker::Swing(*node, LocalEuler, shake);
}
Tween Tween::PunchPosition(AnyNode node, const Punch& punch) {
    return Maker::Swing(*node, LocalPosition, punch);
}
Tween Tween::PunchScale(AnyNode node, const Punch& punch) {
    return Maker::Swing(*node, LocalScale, punch);
}

// Every Property and Value comes through here as four floats, so one kind of Change serves floats,
// vectors and colours.
Tween Tween::Parts(Owner owner, std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 to, float seconds) {
    return Maker::Make(
        owner, seconds, std::move(get),
        [set = std::move(set), to](Vec4 from, float share, bool relative) { set(Between(from, to, share, relative)); });
}

// Runs a bare Motion, of which only the length and the end matter. It belongs to the owner of the
// action.
Tween Tween::After(float seconds, Action action) {
    return Tween(Motion::Run(std::make_unique<Motion>(action.GetOwner(), seconds))).OnComplete(action);
}

void Tween::KillOwnedBy(Owner owner, bool complete) {
    Motion::KillOwnedBy(owner, complete);
}

Tween Tween::Ease(engine::Ease ease) const {
    return Maker::With(*this, &Motion::Easing, ease);
}
Tween Tween::Ease(Curve curve) const {
    return Maker::With(*this, &Motion::EasingCurve, std::move(curve));
}
Tween Tween::Delay(float seconds) const {
    return Maker::With(*this, &Motion::Delay, std::max(0.0f, seconds));
}

Tween Tween::Loops(int count, LoopType type) const {
    // The returned handle can be ignored, as the setting is already in the motion that both share.
    Maker::With(*this, &Motion::Looping, type);
    return Maker::With(*this, &Motion::Loops, count < 0 ? Forever : count);
}

Tween Tween::Unscaled(bool unscaled) const {
    return Maker::With(*this, &Motion::Unscaled, unscaled);
}
Tween Tween::Relative() const {
    return Maker::With(*this, &Motion::Relative, true);
}
Tween Tween::EndsWith(Owner other) const {
    return Maker::With(*this, &Motion::Companion, other);
}
Tween Tween::OnStart(Action action) const {
    return Maker::With(*this, &Motion::OnStart, action);
}
Tween Tween::OnUpdate(Action action) const {
    return Maker::With(*this, &Motion::OnUpdate, action);
}
Tween Tween::OnComplete(Action action) const {
    return Maker::With(*this, &Motion::OnComplete, action);
}

bool Tween::IsActive() const {
    return _motion && _motion->IsActive();
}
float Tween::Duration() const {
    return _motion ? _motion->Duration() : 0.0f;
}

void Tween::Kill() const {
    if (_motion)
        _motion->Kill();
}

void Tween::Complete() const {
    if (_motion)
        _motion->Complete();
}

Sequence::Sequence(Owner owner) : Tween(Motion::Run(std::make_unique<Timeline>(owner))) {}

Sequence Sequence::Append(Tween tween) const {
    // The present end becomes the place for this tween and for each Join after it, until the next
    // Append.
    if (const auto timeline = _motion.As<Timeline>())
        timeline->LastAppendTime = timeline->Seconds;
    return Join(tween);
}

Sequence Sequence::Join(Tween tween) const {
    const auto timeline = _motion.As<Timeline>();
    return Insert(timeline ? timeline->LastAppendTime : 0.0f, tween);
}

Sequence Sequence::Insert(float at, Tween tween) const {
    if (const auto timeline = _motion.As<Timeline>(); timeline && tween._motion)
        timeline->Insert(std::max(0.0f, at), *tween._motion);
    else
        tween.Kill();
    return *this;
}

// The pause is appended like a tween, so a Join after it starts together with the pause, not
// behind it.
Sequence Sequence::AppendInterval(float seconds) const {
    return Append(After(seconds, nullptr));
}
Sequence Sequence::AppendCallback(Action action) const {
    return Append(After(0, action));
}
// Unlike AppendCallback, this leaves the place where the next Join goes.
Sequence Sequence::InsertCallback(float at, Action action) const {
    return Insert(at, After(0, action));
}

} // namespace engine
