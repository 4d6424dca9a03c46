/*
 * Describes the board's particle effects as data and turns them into particle systems. A few
 * private makers supply basic shapes, and the named effects stack several of them or take one and
 * override some fields. An Effect is a list of settings that play together as layers. AddTo builds
 * the layers under a node, while TemplateOf wraps a single setting for later creation. No state is
 * kept between calls.
 */
#include "game/board/effects/Bursts.h"

#include "engine/scene/SceneNode.h"
#include "game/board/BoardLayers.h"
#include "game/common/kit/Theme.h"

namespace game::Bursts {
namespace {

using Colors = std::vector<Color>;

constexpr Color Cream = Color::Hex(0xfff3b8);
constexpr Color Ice = Color::Hex(0xd8f4ff);
constexpr Vec2 Fall{0, -16};
constexpr float AnyAngle = 360;

/// One ring that races outwards and thins away.
ParticleSettings Ring(Color color, float size) {
    // A single particle that does not travel: the growth alone makes the ring race outwards. At
    // size 3.6 it starts at 1.26, and it stays opaque for the first quarter of its life before it
    // fades.
    return {.Sprites = {Sprite::Named("fx/ring")},
            .Colors = {color},
            .Bursts = {{1}},
            .Speed = 0,
            .Lifetime = 0.34f,
            .Size = size,
            .SizeOverLife = {{0, 0.35f}, {1, 1, Ease::OutCubic}},
            .AlphaOverLife = {{0.25f, 1}, {1, 0}}};
}

ParticleSettings Flash(Color color, float size) {
    // Keeps the growth and fade of the ring, with a glow for a picture and a shorter life.
    ParticleSettings flash = Ring(color, size);
    flash.Sprites = {Sprite::Named("ui/glow")};
    flash.Lifetime = 0.2f;
    return flash;
}

/// Clouds that billow out from the rim and shrink to nothing.
ParticleSettings Puffs(Colors colors, int count, float size) {
    // Strong drag stops the clouds soon after they leave the rim. They vanish by shrinking, so
    // they are given no alpha curve.
    return {.Sprites = {Sprite::Named("fx/puff")},
            .Colors = std::move(colors),
            .Bursts = {{count}},
            .Radius = {0.65f, 0.85f},
            .Speed = {3.5f, 6.5f},
            .Lifetime = {0.3f, 0.5f},
            .Size = {0.6f * size, size},
            .Angle = {0, AnyAngle},
            .Spin = {-120, 120},
            .Drag = 7,
            .SizeOverLife = {{0, 0.6f}, {0.2f, 1, Ease::OutQuad}, {1, 0, Ease::InQuad}},
            .AlphaOverLife = {}};
}

/// Small bright things that shoot out, hang and twinkle away.
ParticleSettings Twinkles(std::string_view sprite, Colors colors, int count, float speed) {
    // The burst varies by up to a third, in whole numbers: a count of 7 gives 7 to 9. A count of 0
    // gives no burst at all, which Aura relies on.
    return {.Sprites = {Sprite::Named(sprite)},
            .Colors = std::move(colors),
            .Bursts = {{count, count + count / 3}},
            .Radius = 0.5f,
            .Speed = {0.55f * speed, speed},
            .Lifetime = {0.45f, 0.75f},
            .Size = {0.28f, 0.55f},
            .Angle = {0, AnyAngle},
            .Spin = {-260, 260},
            .Gravity = {0, -3},
            .Drag = 5,
            .SizeOverLife = {{0, 0.4f}, {0.2f, 1, Ease::OutQuad}, {1, 0, Ease::InCubic}},
            .AlphaOverLife = {}};
}

/// Bits that are thrown upwards and tumble down.
ParticleSettings Bits(std::string_view sprite, Colors colors, int count, float speed, float size) {
    // Directions are in degrees with 90 straight up, so the bits leave in a wide upward fan before
    // gravity pulls them down. They keep their full size for 60% of their life and then shrink
    // away.
    return {.Sprites = {Sprite::Named(sprite)},
            .Colors = std::move(colors),
            .Bursts = {{count, count + count / 3}},
            .Radius = {0.1f, 0.4f},
            .Direction = {15, 165},
            .Speed = {0.45f * speed, speed},
            .Lifetime = {0.55f, 0.95f},
            .Size = {0.6f * size, size},
            .Angle = {0, AnyAngle},
            .Spin = {-420, 420},
            .Gravity = Fall,
            .Drag = 1.6f,
            .SizeOverLife = {{0.6f, 1}, {1, 0}},
            .AlphaOverLife = {}};
}

} // namespace

Effect MergePuff() {
    return {Flash(Color::White().WithAlpha(0.85f), 3), Ring(Color::White(), 3.6f),
            Puffs({Color::White(), Ice}, 9, 0.7f), Twinkles("fx/star", {Theme::Yellow.Face, Cream}, 7, 11)};
}

ParticleSettings Debris() {
    ParticleSettings debris = Bits("fx/confetti", {}, 22, 12, 0.55f);
    debris.ScrapSize = 0.16f;
    debris.Tumble = {0.5f, 2};
    return debris;
}

ParticleSettings LockShards() {
    return Bits("fx/confetti", {Theme::Yellow.Face, Theme::Yellow.Lip, Ice}, 20, 11, 0.5f);
}

Colors Rainbow() {
    return {Theme::Red.Face, Theme::Yellow.Face, Theme::Green.Face, Theme::Blue.Face, Theme::Purple.Face};
}

ParticleSettings Aura(Colors colors, float rate) {
    // The count of 0 empties the burst, so the particles come from the steady rate alone, for as
    // long as the loop runs.
    ParticleSettings aura = Twinkles("fx/star", std::move(colors), 0, 3);
    aura.Loop = true;
    aura.Rate = rate;
    aura.Radius = {0.6f, 0.9f};
    return aura;
}

ParticleSettings Trail() {
    // Born at one point and almost still, the stars are left behind as the emitter moves. Their
    // short life limits the tail: at 110 a second, roughly 33 to 50 are alive at once.
    ParticleSettings trail = Aura(Rainbow(), 110);
    trail.Radius = 0;
    trail.Speed = {0, 1};
    trail.Lifetime = {0.3f, 0.45f};
    return trail;
}

ParticleSettings Portal() {
    ParticleSettings portal = Aura({Theme::Yellow.Face, Cream}, 45);
    // Spreads the births along a line with no height, and the directions below stay within 10
    // degrees of straight down, which is 270. The low drag and longer life let the stars drift
    // further than those of a plain aura.
    portal.Area = {11, 0};
    portal.Direction = {260, 280};
    portal.Speed = {2, 5};
    portal.Drag = 0.6f;
    portal.Lifetime = {0.9f, 1.5f};
    return portal;
}

Template<ParticleSystem> TemplateOf(const ParticleSettings& settings) {
    // The settings are captured by value, because the builder may run long after the argument is
    // gone.
    return {"Effect", [settings](SceneNode& node) -> ParticleSystem& {
                auto& effect = node.Add<ParticleSystem>(settings);
                effect.SortingOrder = BoardOrder::Particles;
                return effect;
            }};
}

// Builds the whole map anew with each call. The explosions combine several layers, while the three
// splashes are a single light throw of bits at speed 6.
std::map<ParticleType, Effect> ByType() {
    using enum ParticleType;
    const Colors rainbow = Rainbow();
    const Colors gold = {Theme::Yellow.Face, Cream};
    const Colors water = {Theme::Blue.Face, Theme::SkyTop, Ice};
    const Colors rock = {Theme::Grey.Face, Theme::Grey.Lip};
    const Colors leaves = {Theme::Green.Face, Theme::Green.Lip};
    const Colors straw = {Theme::Yellow.Face, Theme::Yellow.Lip, Cream};
    return {
        {ColorSphereExplosion,
         {Flash(Color::White(), 6), Ring(Theme::Purple.Face, 7), Bits("fx/confetti", rainbow, 30, 15, 0.45f),
          Twinkles("fx/star", rainbow, 14, 17)}},
        {BubbleExplosion, {Ring(Ice, 3.4f), Bits("fx/dot", water, 14, 8, 0.26f), Twinkles("fx/ring", {Ice}, 7, 8)}},
        {RopeLockedGlassExplosion,
         {Flash(Ice, 3), Bits("fx/confetti", {Ice, Color::White()}, 16, 10, 0.45f), Twinkles("fx/spark", {}, 6, 9)}},
        {StoneSmokeExplosion, {Puffs({Theme::Grey.Face, Theme::Well}, 11, 1.1f), Bits("fx/puff", rock, 9, 9, 0.32f)}},
        {LootboxExplosion,
         {Flash(Cream, 4), Puffs({}, 9, 0.9f), Bits("fx/confetti", rainbow, 18, 12, 0.4f),
          Twinkles("fx/star", gold, 9, 12)}},
        {WaterSplash, {Bits("fx/dot", water, 16, 6, 0.22f)}},
        {GrassSplash, {Bits("fx/confetti", leaves, 14, 6, 0.3f)}},
        {WheatSplash, {Bits("fx/confetti", straw, 14, 6, 0.3f)}},
        {PlantLevelUp, {Ring(Cream, 2.8f), Twinkles("fx/star", gold, 8, 7), Twinkles("fx/spark", leaves, 6, 5)}},
    };
}

// Gives each layer a child node of its own under the given node, all with the same sorting order.
// The result follows the order of the effect's layers and is empty for an empty effect.
std::vector<Ref<ParticleSystem>> AddTo(SceneNode& node, const Effect& effect, int sortingOrder) {
    std::vector<Ref<ParticleSystem>> parts;
    for (const ParticleSettings& settings : effect) {
        parts.push_back(node.AddChild("Particles").Add<ParticleSystem>(settings));
        parts.back()->SortingOrder = sortingOrder;
    }
    return parts;
}

} // namespace game::Bursts
