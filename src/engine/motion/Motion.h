#pragma once

#include <vector>

#include "engine/motion/Tween.h"

namespace engine {

/// The timing behind a Tween: delay, loops, ease and callbacks. By itself it moves nothing. The engine's own.
class Motion : public Object {
public:
    Motion(Owner owner, float seconds) : Seconds(std::max(0.0f, seconds)), _owner(owner) {}

    /// Hands a new motion to the frame loop.
    static Motion& Run(std::unique_ptr<Motion> motion);
    static void AdvanceAll();
    static void KillOwnedBy(Owner owner, bool complete);

    bool IsActive() const;
    /// With delay and loops. An endless motion counts as one play.
    float Duration() const { return Delay + Seconds * std::max(Loops, 1); }
    void Kill() { MarkDead(); }
    void Complete();

    float Seconds;
    float Delay = 0;
    int Loops = 1;
    LoopType Looping = LoopType::Restart;
    Ease Easing = Ease::OutQuad;
    Curve EasingCurve;
    bool Unscaled = false;
    bool Relative = false;
    Owner Companion;
    Action OnStart;
    Action OnUpdate;
    Action OnComplete;

protected:
    /// Reads the values to start from.
    virtual void Begin() {}
    /// Shows the state at a share of the way through one play.
    virtual void Show(float /*share*/) {}
    /// Gets ready to play from the start again.
    virtual void Rewind() {}

private:
    friend class Timeline;

    void Advance(float seconds);
    void GoTo(double time);
    void ShowPlay(int play, float progress);

    Owner _owner;
    Ref<Motion> _timeline;
    double _elapsed = 0;
    int _play = 0;
    bool _begun = false;
    bool _finished = false;
    bool _completing = false;
};

/// The motion behind a Sequence.
class Timeline final : public Motion {
public:
    explicit Timeline(Owner owner);

    void Insert(float at, Motion& motion);

    /// Where Join puts a motion.
    float LastAppendTime = 0;

private:
    struct Entry {
        float At;
        Ref<Motion> Part;
    };

    void Show(float share) override;
    void Rewind() override;
    /// Moves the first `count` parts on.
    void GoOnTo(float time, std::size_t count);
    void GoBackTo(float time);

    std::vector<Entry> _entries; // By start time.
    float _time = 0;
};

} // namespace engine
