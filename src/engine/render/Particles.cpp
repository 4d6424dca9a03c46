/*
 * Emits particles with randomly drawn properties, moves them and adds them to a draw list. Play
 * only starts the cycle; Advance then moves what is alive and has EmitDue release what the bursts
 * and the rate call for. With WorldSpace the node's matrix is applied once, at emission; otherwise
 * particles live in the node's space and Draw applies it.
 */
#include "engine/render/Particles.h"

#include "engine/base/Global.h"
#include "engine/base/Numeric.h"
#include "engine/render/DrawList.h"

namespace engine {

namespace {

// With a looping effect of zero duration, EmitDue would use up no time in a pass and never finish.
constexpr float ShortestCycle = 0.01f;

struct EffectSeeds {
    Random Source;
};

float Factor(const Curve& curve, float life) {
    return curve.IsEmpty() ? 1 : curve.Evaluate(life);
}

template <class T>
T OneOf(const std::vector<T>& choices, T otherwise, Random& random) {
    // The upper bound is exclusive: three choices give an index from 0 to 2.
    return choices.empty() ? otherwise : choices[random.Range(0, int(choices.size()))];
}

} // namespace

Particles::Particles(ParticleSettings settings)
    : Settings(std::move(settings)), _random(Global<EffectSeeds>().Source.Bits()) {}

// Particles still alive from an earlier play are kept.
void Particles::Play() {
    _playing = true;
    _cycleTime = 0;
    _owed = 0;
}

void Particles::Emit(const ParticleBurst& burst, const Mat4& localToWorld) {
    Emit(_random.Range(burst.Min, burst.Max), localToWorld);
}

void Particles::Emit(int count, const Mat4& localToWorld) {
    const Mat4 space = Settings.WorldSpace ? localToWorld : Mat4(1);
    // What exceeds the limit is dropped, not postponed: with 498 alive of at most 500, a count of
    // 5 emits 2.
    for (; count > 0 && Count() < Settings.MaxParticles; --count) {
        const float heading = Radians(Pick(Settings.Direction));
        const Vec2 direction(std::cos(heading), std::sin(heading));
        const Vec2 inArea{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})};
        const Vec2 start = inArea * Settings.Area + direction * Pick(Settings.Radius);
        // Scraps come from the middle of the sprite, where a sticker is surest to have colour.
        const Vec2 scrapCentre = 0.5f + 0.2f * _random.InsideUnitCircle();
        // The w of 1 lets the matrix move the position, and the w of 0 keeps its translation out
        // of the velocity. Age is not named and so starts at 0.
        _live.push_back({.Picture = OneOf(Settings.Sprites, Sprite::Disc(), _random),
                         .Tint = OneOf(Settings.Colors, Color::White(), _random),
                         .Position = space * Vec4(start, 0, 1),
                         .Velocity = space * Vec4(direction * Pick(Settings.Speed), 0, 0),
                         .Scale = glm::length(Vec3(space[0])),
                         .Size = Pick(Settings.Size),
                         .Angle = Pick(Settings.Angle),
                         .Spin = Pick(Settings.Spin),
                         .Tumble = Pick(Settings.Tumble),
                         .Lifetime = Pick(Settings.Lifetime),
                         .ScrapCorner = scrapCentre - Settings.ScrapSize / 2});
    }
}

void Particles::Advance(float seconds, const Mat4& localToWorld) {
    // An exponential makes drag independent of the frame rate: two steps of 0.25 s slow a particle
    // just as much as one of 0.5 s.
    const float kept = std::exp(-Settings.Drag * seconds);
    for (Particle& particle : _live) {
        particle.Age += seconds;
        // Gravity is scaled like the emitter but not turned with it.
        particle.Velocity = (particle.Velocity + Vec3(Settings.Gravity, 0) * (particle.Scale * seconds)) * kept;
        particle.Position += particle.Velocity * seconds;
    }
    // The dead go first, which makes room under MaxParticles, and new particles come after the
    // move, so they begin this frame where they were emitted.
    std::erase_if(_live, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });
    EmitDue(seconds, localToWorld);
}

// Splits the step where a cycle ends. With a looping duration of 1, 0.3 s from 0.9 is handled as
// 0.9 to 1 and then 0 to 0.2.
void Particles::EmitDue(float seconds, const Mat4& localToWorld) {
    const float duration = std::max(Settings.Duration, ShortestCycle);
    while (_playing && seconds > 0) {
        const bool endsCycle = _cycleTime + seconds >= duration;
        const float until = endsCycle ? duration : _cycleTime + seconds;
        // The interval leaves out its end, so a burst on the border of two steps fires once, and
        // one timed at or after the duration does not fire.
        for (const ParticleBurst& burst : Settings.Bursts)
            if (burst.Time >= _cycleTime && burst.Time < until)
                Emit(burst, localToWorld);
        _owed += Settings.Rate * (until - _cycleTime);
        Emit(Saturate(_owed), localToWorld);
        // Carries only the fraction on, 0.7 of 2.7, so a rate that earns less than one particle a
        // frame still adds up.
        _owed -= std::floor(_owed);

        seconds = endsCycle ? seconds - (until - _cycleTime) : 0;
        _cycleTime = endsCycle ? 0 : until;
        // Without Loop, the end of the cycle stops emission and the rest of the step is ignored.
        _playing = !endsCycle || Settings.Loop;
    }
}

Mat4 Particles::PlacementOf(const Particle& particle) const {
    const float size = particle.Size * particle.Scale * Factor(Settings.SizeOverLife, particle.Age / particle.Lifetime);
    const float turn = Settings.FaceMotion ? std::atan2(particle.Velocity.y, particle.Velocity.x)
                                           : Radians(particle.Spin * particle.Age);
    const float angle = Radians(particle.Angle) + turn;
    const Vec2 right = Vec2(std::cos(angle), std::sin(angle)) * size;
    // The cosine squashes the height to look like turning over: at Tumble 1 the sprite is edge-on
    // after 0.25 s and flipped after 0.5 s.
    const Vec2 up = Vec2(-right.y, right.x) * std::cos(2 * Pi * particle.Tumble * particle.Age);
    return {Vec4(right, 0, 0), Vec4(up, 0, 0), Vec4(0, 0, 1, 0), Vec4(particle.Position, 1)};
}

void Particles::Draw(DrawList& list, const Mat4& localToWorld, Color tint) const {
    SpriteStyle style{.Looks = Settings.Looks};
    for (const Particle& particle : _live) {
        const Mat4 placement = Settings.WorldSpace ? PlacementOf(particle) : localToWorld * PlacementOf(particle);
        style.Tint = particle.Tint * tint;
        style.Tint.A *= Factor(Settings.AlphaOverLife, particle.Age / particle.Lifetime);
        if (Settings.ScrapSize > 0) {
            // `at` gives both the place in the scrap and the piece of sprite shown there: with
            // ScrapSize 0.2 and ScrapCorner (0.4, 0.4), (1, 0.3) shows the sprite at (0.6, 0.46).
            const auto corner = [&](Vec2 at) {
                return MeshVertex{Vec3(at - 0.5f, 0), particle.ScrapCorner + at * Settings.ScrapSize};
            };
            constexpr std::array<std::uint16_t, 3> Triangle = {0, 1, 2};
            list.AddMesh(placement, particle.Picture,
                         std::array{corner({0, 0.1f}), corner({1, 0.3f}), corner({0.4f, 1})}, Triangle, style);
        } else if (particle.Picture) {
            // Makes the longer side 1, so that Size sets it: 200 by 100 pixels becomes 1 by 0.5.
            const Vec2 pixels = particle.Picture.PixelSize();
            list.AddSprite(placement, particle.Picture, Rect::Around({}, pixels / std::max(pixels.x, pixels.y)), style);
        }
    }
}

} // namespace engine
