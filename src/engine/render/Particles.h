#pragma once

#include <vector>

#include "engine/base/Random.h"
#include "engine/motion/Curve.h"
#include "engine/render/Look.h"
#include "engine/render/Sprite.h"

namespace engine {

class DrawList;

/// A value that each particle draws for itself: `2.0f` or `{1, 3}`.
struct Between {
    Between(float value = 0) : Min(value), Max(value) {}
    Between(float min, float max) : Min(min), Max(max) {}

    float Min;
    float Max;
};

/// Particles that leave together. The count is Min, or from Min up to but not including Max when that is greater.
struct ParticleBurst {
    int Min = 0;
    int Max = 0;
    /// Seconds into each cycle.
    float Time = 0;
};

/// An effect, in its node's units, seconds and degrees.
struct ParticleSettings {
    /// Each particle takes one of each. Without sprites they are discs, and without colours white.
    std::vector<Sprite> Sprites;
    std::vector<Color> Colors;
    /// Above 0 makes debris: each particle is a triangular scrap of its sprite, this share of it across.
    float ScrapSize = 0;
    Look Looks;

    float Duration = 1;
    bool Loop = false;
    /// Particles a second while it plays.
    float Rate = 0;
    std::vector<ParticleBurst> Bursts;
    int MaxParticles = 500;

    /// They start anywhere in this box about the origin, and then this far along their direction.
    Vec2 Area;
    Between Radius;
    /// Anticlockwise from the right.
    Between Direction = {0, 360};
    Between Speed = 1;
    Between Lifetime = 1;
    /// The longer side.
    Between Size = 0.2f;
    Between Angle;
    Between Spin;
    /// Turns over so many times a second, as confetti does.
    Between Tumble;
    /// Points each along its way instead of spinning it.
    bool FaceMotion = false;
    Vec2 Gravity;
    /// Speed falls to about a third in 1 / Drag seconds.
    float Drag = 0;

    /// Factors over a life that runs from 0 to 1; an empty curve is 1.
    Curve SizeOverLife;
    Curve AlphaOverLife = {{0.6f, 1}, {1, 0}};

    /// Particles stay where they were emitted when the node moves on.
    bool WorldSpace = true;
    bool UnscaledTime = false;
};

/// Emits, moves and draws particles, for a component in the world or in the UI to own. It has its own generator, so
/// no effect ever changes what the game's chance gives next.
class Particles {
public:
    explicit Particles(ParticleSettings settings = {});

    ParticleSettings Settings;

    /// Starts the cycle from its beginning.
    void Play();
    /// Emits no more; those there are live on.
    void Stop() { _playing = false; }
    void Clear() { _live.clear(); }
    void Emit(int count, const Mat4& localToWorld);
    void Emit(const ParticleBurst& burst, const Mat4& localToWorld);

    bool IsEmitting() const { return _playing; }
    int Count() const { return int(_live.size()); }

    void Advance(float seconds, const Mat4& localToWorld);
    void Draw(DrawList& list, const Mat4& localToWorld, Color tint = {}) const;

private:
    struct Particle {
        Sprite Picture;
        Color Tint;
        Vec3 Position;
        Vec3 Velocity;
        /// The emitter's scale when it left.
        float Scale;
        float Size;
        float Angle;
        float Spin;
        float Tumble;
        float Lifetime;
        float Age;
        Vec2 ScrapCorner;
    };

    float Pick(Between range) { return _random.Range(range.Min, range.Max); }
    void EmitDue(float seconds, const Mat4& localToWorld);
    Mat4 PlacementOf(const Particle& particle) const;

    Random _random;
    std::vector<Particle> _live;
    bool _playing = false;
    float _cycleTime = 0;
    /// The fraction of a particle that the rate has earned.
    float _owed = 0;
};

} // namespace engine
