#pragma once

#include <functional>

#include "engine/base/Callback.h"
#include "engine/base/Color.h"
#include "engine/motion/Curve.h"
#include "engine/scene/SceneNode.h"

namespace engine {

class Motion;
class Sequence;

enum class LoopType { Restart, Yoyo };

/// A random trembling that ends where it began.
struct Shake {
    float Seconds = 0.3f;
    Vec3 Strength = Vec3(1.0f);
    /// Swings a second.
    int Vibrato = 10;
    /// By how many degrees a swing may miss the direction opposite the last one, 0 to 180.
    float Randomness = 90;
    bool FadeOut = true;
};

/// A kick that swings back and forth and dies away.
struct Punch {
    float Seconds = 0.3f;
    Vec3 Strength = Vec3(1.0f);
    /// Swings a second.
    int Vibrato = 10;
    /// How far it swings to the other side, 0 to 1.
    float Elasticity = 1;
};

/// A handle to a value that changes over time. Making one starts it, from the value that it finds in its first step,
/// with the ease OutQuad. It runs on hidden nodes too, and ends with what it moves. Awaiting it waits for its end.
/// The handle may be empty or over; everything on it then does nothing.
class Tween {
public:
    static constexpr int Forever = -1;

    Tween() = default;

    // A node's placement. These belong to the node.

    static Tween Move(AnyNode node, Point to, float seconds);
    static Tween LocalMove(AnyNode node, Point to, float seconds);
    /// One axis alone: 0 is x.
    static Tween LocalMoveAxis(AnyNode node, int axis, float to, float seconds);
    /// A move through the world in `jumps` arcs of `height`.
    static Tween Jump(AnyNode node, Point to, float height, int jumps, float seconds);
    static Tween Scale(AnyNode node, ScaleFactors to, float seconds);
    /// To Euler angles, the short way round.
    static Tween Rotate(AnyNode node, Vec3 degrees, float seconds);
    static Tween LocalRotate(AnyNode node, Vec3 degrees, float seconds);
    /// By Euler angles about the world's axes, which may be more than a turn.
    static Tween Turn(AnyNode node, Vec3 degrees, float seconds);
    static Tween ShakePosition(AnyNode node, const Shake& shake);
    static Tween ShakeScale(AnyNode node, const Shake& shake);
    static Tween ShakeRotation(AnyNode node, const Shake& shake);
    static Tween PunchPosition(AnyNode node, const Punch& punch);
    static Tween PunchScale(AnyNode node, const Punch& punch);

    // Anything else. These belong to the object that they are given.

    /// A float, vector or colour behind accessors: `Property(rect, &RectTransform::Size, &RectTransform::SetSize, ..)`.
    template <class T, class Getter, class Setter>
    static Tween Property(T& target, Getter get, Setter set, std::decay_t<std::invoke_result_t<Getter, T&>> to,
                          float seconds) {
        return Parts(
            target, [&target, get] { return Pack(std::invoke(get, target)); },
            [&target, set](Vec4 parts) { std::invoke(set, target, Unpack<decltype(to)>(parts)); }, Pack(to), seconds);
    }

    /// The colour of anything with GetColor and SetColor.
    template <class T>
    static Tween Tint(T& target, Color to, float seconds) {
        return Property(target, &T::GetColor, &T::SetColor, to, seconds);
    }

    /// The opacity of anything with Alpha and SetAlpha, or with a colour.
    template <class T>
    static Tween Fade(T& target, float to, float seconds) {
        return Property(target, &AlphaOf<T>, &SetAlphaOf<T>, to, seconds);
    }

    /// Hands `apply` each value on the way.
    template <class Type, class Apply>
    static Tween Value(Owner owner, Type from, std::type_identity_t<Type> to, float seconds, Apply apply) {
        return Parts(
            owner, [from] { return Pack(from); }, [apply](Vec4 parts) mutable { apply(Unpack<Type>(parts)); }, Pack(to),
            seconds);
    }

    /// Calls `action` after some time.
    static Tween After(float seconds, Action action);

    /// Ends every tween of a node's placement, or every tween that belongs to `owner`.
    static void KillPlacement(AnyNode node, bool complete = false) { KillOwnedBy(*node, complete); }
    static void KillOwnedBy(Owner owner, bool complete = false);

    // Settings, to be given before the first step.

    Tween Ease(engine::Ease ease) const;
    Tween Ease(Curve curve) const;
    Tween Delay(float seconds) const;
    /// How many times it plays in all, or Forever.
    Tween Loops(int count, LoopType type = LoopType::Restart) const;
    /// Runs regardless of the time scale.
    Tween Unscaled(bool unscaled = true) const;
    /// Counts the end value from the start value.
    Tween Relative() const;
    /// Also ends it when `other` is gone.
    Tween EndsWith(Owner other) const;

    Tween OnStart(Action action) const;
    Tween OnUpdate(Action action) const;
    /// Runs when it reaches its end, but not when it is killed.
    Tween OnComplete(Action action) const;

    /// Not yet over.
    bool IsActive() const;
    /// Seconds with delay and loops; 0 once it is over.
    float Duration() const;
    /// Stops it where it is.
    void Kill() const;
    /// Jumps to its end and runs its callbacks inside the call. An endless one is killed.
    void Complete() const;

    template <class T>
    static float AlphaOf(const T& target) {
        if constexpr (requires { target.Alpha(); })
            return target.Alpha();
        else
            return target.GetColor().A;
    }

    template <class T>
    static void SetAlphaOf(T& target, float alpha) {
        if constexpr (requires { target.SetAlpha(alpha); })
            target.SetAlpha(alpha);
        else
            target.SetColor(target.GetColor().WithAlpha(alpha));
    }

protected:
    explicit Tween(Ref<Motion> motion) : _motion(motion) {}

    Ref<Motion> _motion;

private:
    friend class Sequence;
    struct Maker;

    static Tween Parts(Owner owner, std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 to, float seconds);

    static Vec4 Pack(float value) { return Vec4(value); }
    static Vec4 Pack(Vec2 value) { return {value, 0, 0}; }
    static Vec4 Pack(Vec3 value) { return {value, 0}; }
    static Vec4 Pack(Color value) { return {value.R, value.G, value.B, value.A}; }

    template <class Type>
    static Type Unpack(Vec4 parts) {
        if constexpr (std::same_as<Type, float>)
            return parts.x;
        else if constexpr (std::same_as<Type, Color>)
            return {parts.x, parts.y, parts.z, parts.w};
        else
            return Type(parts);
    }
};

/// Tweens, pauses and callbacks on one timeline, which runs evenly unless it is given an ease. It takes over the tweens
/// that it is given, and goes on without one whose target is destroyed. Fill it before its first step.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(Owner owner);

    /// After everything so far.
    Sequence Append(Tween tween) const;
    /// Together with what was appended last.
    Sequence Join(Tween tween) const;
    Sequence Insert(float at, Tween tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Action action) const;
    Sequence InsertCallback(float at, Action action) const;
};

inline auto operator co_await(Tween tween) {
    return Until([tween] { return !tween.IsActive(); });
}

} // namespace engine
