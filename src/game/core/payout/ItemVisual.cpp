/*
 * Builds reward icons and animates them with tween sequences. Each public effect gets a fresh
 * sequence from Flight, which ends any earlier one and arranges the callback and hiding, and then
 * adds moves, turns and scalings to it. Start points and some scales are read while the sequence
 * is being built, so position and scale must be set before an effect is called.
 */
#include "game/core/payout/ItemVisual.h"

#include "engine/base/Random.h"
#include "game/collections/album/CollectionSticker.h"
#include "game/common/kit/Kit.h"

namespace game {
namespace {

using enum ItemVisualType;

constexpr float IconSize = 120;
constexpr float StickerSize = 200;
constexpr float SmallScale = 0.25f;

constexpr std::pair<ItemVisualType, const char*> Icons[] = {
    {Gem, "icons/gem"},
    {Energy, "icons/energy"},
    {PowerBooster, "icons/power-booster"},
    {AutoMergeBooster, "icons/auto-merge-booster"},
    {SkipTimeBooster, "icons/time-skip-booster"},
    {ColorSphere, "icons/color-sphere"},
    {HardLootBox, "icons/hard-loot-box"},
    {EnergyLootBox, "icons/energy-loot-box"},
    {KeySticker, "icons/key-sticker"},
    {EventEnergy, "icons/event-energy"},
    {Hint, "icons/hint"},
    {Soft, "icons/coin"},
    {FarmExperience, "icons/farm-experience"},
    {Water, "icons/water"},
    {PuzzleItem, "icons/puzzle-item"},
    {CollectionStars, "icons/collection-stars"},
    {AlbumGoldPack, "icons/album-gold-pack"},
    {MagicSticking, "icons/magic-sticking"},
};

} // namespace

ItemVisual& ItemVisual::Build(SceneNode& node, ItemVisualType type) {
    // Kinds without an entry, such as the stickers, start with an empty sprite and get their
    // picture through SetImage.
    const auto icon = std::ranges::find(Icons, type, &std::pair<ItemVisualType, const char*>::first);
    const Sprite sprite = icon == std::end(Icons) ? Sprite() : Sprite::Named(icon->second);
    auto& visual = node.Add<ItemVisual>();
    visual._type = type;
    const bool isSticker = type == ItemVisualType::Sticker || type == ItemVisualType::CollectionSticker;
    kit::Element face = kit::Icon({sprite, visual._image}, isSticker ? StickerSize : IconSize);
    // Only this kind gets a badge, so _rarity stays empty on the others and SetRarity does nothing
    // there.
    if (type == ItemVisualType::CollectionSticker)
        face.With(kit::Part<RarityView>(visual._rarity).At(Anchor::Bottom, {0, -8}));
    Ui(node).Become(face.Hidden());
    return visual;
}

float ItemVisual::Height() const {
    return RectOf(*this).Height();
}
void ItemVisual::SetImage(Sprite sprite) const {
    _image->SetSprite(std::move(sprite));
}

void ItemVisual::SetRarity(Rarity rarity, bool isNew) const {
    if (!_rarity)
        return;
    _rarity->Node().SetActive(rarity != Rarity::None);
    _rarity->ShowRarity(rarity, isNew);
}

Ref<RarityView> ItemVisual::GetRarityView() const {
    return _rarity;
}

void ItemVisual::Disable() const {
    // The flight has to end before the node is hidden, or it would go on moving an icon that the
    // pool may already have handed out again.
    _flight.Kill();
    Node().SetActive(false);
}

void ItemVisual::ItemDropEffect(Vec2 end, float randomRadiusDrop, Finished onItemFinished) {
    Flight(onItemFinished).Append(Burst(randomRadiusDrop, 0.8f)).Append(HomeIn(end, 0.4f));
}

void ItemVisual::ItemDropEffectAndScale(Vec2 end, float randomRadiusDrop, Finished onItemFinished) {
    // The burst ends at 0.7 s and the homing at 1.0 s; the shrink runs from 0.85 s for 0.15 s, so
    // both finish together.
    Flight(onItemFinished).Append(Burst(randomRadiusDrop, 0.7f)).Append(HomeIn(end, 0.3f)).Insert(0.85f, Shrink());
}

void ItemVisual::ItemDropEffectAndScale2(Vec2 end, float randomRadiusDrop, Finished onItemFinished) {
    // Burst until 0.7 s, shrink from 0.85 to 1.0 s, then home in from 1.05 to 1.35 s, already
    // small.
    Flight(onItemFinished)
        .Append(Burst(randomRadiusDrop, 0.7f))
        .Join(Grow(Vec3(1)))
        .Insert(1.05f, HomeIn(end, 0.3f))
        .Insert(0.85f, Shrink());
}

void ItemVisual::ItemDropEffectAndScale3(Vec2 startJump, Vec2 end, Finished onItemFinished) {
    const Sequence flight = Flight(onItemFinished);
    Jump(flight, startJump);
    // The jump takes 0.7 s, so starting at 1.7 s leaves the one-second wait; the whole flight
    // lasts 2.0 s.
    Tumble(flight, 1.7f, end);
}

void ItemVisual::ItemDropEffectAndScale4(Vec2 startJump, Finished onItemFinished) {
    Jump(Flight(onItemFinished), startJump);
}
void ItemVisual::ItemDropEffectAndScale5(Vec2 end, Finished onItemFinished) {
    Tumble(Flight(onItemFinished), 0, end);
}

Sequence ItemVisual::Flight(Finished onItemFinished) {
    _flight.Kill();
    const Sequence flight(*this);
    _flight = flight.OnComplete({*this, [this, onItemFinished] {
                                     // The icon is still active during the callback, so the pool
                                     // cannot give it out again until Disable has run.
                                     Guarded([&] { onItemFinished(*this); });
                                     Disable();
                                 }});
    return flight;
}

Tween ItemVisual::Burst(float radius, float seconds) const {
    // The target is drawn around where the node stands now, not where it will be when the tween
    // starts.
    return Tween::Move(*this, Vec2(Node().Position()) + Chance().InsideUnitCircle() * radius, seconds)
        .Ease(Ease::OutBack);
}

Tween ItemVisual::HomeIn(Vec2 end, float seconds) const {
    return Tween::Move(*this, end, seconds).Ease(Ease::InCubic);
}

Tween ItemVisual::Grow(Vec3 scale) const {
    // The small scale is applied at once, while the tween is being built.
    return Tween::Scale(Node().SetLocalScale(SmallScale), scale, 0.5f).Ease(Ease::OutBack);
}

Tween ItemVisual::Shrink() const {
    return Tween::Scale(*this, SmallScale, 0.15f).Ease(Ease::InQuad);
}

void ItemVisual::Jump(const Sequence& flight, Vec2 to) const {
    Node().SetAngle(Chance().Range(-30.0f, 30.0f));
    flight.Append(Tween::Move(*this, to, 0.7f).Ease(Ease::OutBack))
        .Join(Grow(Node().LocalScale()))
        .Join(Tween::Rotate(*this, {}, 0.7f).Ease(Ease::OutCubic));
}

void ItemVisual::Tumble(const Sequence& flight, float at, Vec2 end) const {
    // Times are absolute within the sequence. The shrink starts halfway through the 0.3 s move and
    // ends with it.
    flight.Insert(at, HomeIn(end, 0.3f))
        .Insert(at, Tween::Rotate(*this, {0, 0, Chance().Range(-90.0f, 90.0f)}, 0.3f).Ease(Ease::InOutSine))
        .Insert(at + 0.15f, Shrink());
}

} // namespace game
