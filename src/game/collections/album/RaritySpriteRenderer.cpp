/*
 * Turns a sticker's rarity and ownership into the way its image is drawn. A list of settings, one
 * record per rarity by default, is indexed by Rebuild; SetView looks up the record, chooses the
 * sprites and hands the material to TopLook for the final look. Update then moves the shine on
 * rare, filled stickers.
 */
#include "game/collections/album/RaritySpriteRenderer.h"

#include <cmath>
#include <fmt/format.h>
#include <stdexcept>

#include "engine/base/Time.h"
#include "engine/ui/Image.h"
#include "game/common/kit/Theme.h"

namespace game {
namespace {

// Flat colour of the silhouette, in place of the sticker's own art.
constexpr Color Empty = Color::Hex(0x8a7fa6);
/// Seconds for a glint to cross a sticker and wait its turn.
constexpr float GlintPeriod = 2.4f;
// Compared as a number, so the glint depends on the rarities being declared in rising order.
constexpr int FirstGlintingRarity = static_cast<int>(Rarity::FourStar);

Look Outlined(Color outline, float width, Finish finish) {
    return {.Finish = finish, .Outline = true, .OutlineColor = outline, .OutlineWidth = width};
}

} // namespace

std::vector<RarityMaterialSettings> DefaultRarityMaterials() {
    struct Row {
        game::Rarity Rarity;
        Color Outline;
        float Width;
        engine::Finish Finish;
    };
    const Row rows[] = {
        {Rarity::None, Color::White(), Look::DieCutWidth, Finish::Plain},
        {Rarity::OneStar, Color::White(), Look::DieCutWidth, Finish::Plain},
        {Rarity::TwoStar, Theme::Green.Face, Look::DieCutWidth, Finish::Plain},
        {Rarity::ThreeStar, Theme::Blue.Face, Look::DieCutWidth, Finish::Raised},
        {Rarity::FourStar, Theme::Purple.Face, Look::DieCutWidth * 1.3f, Finish::Raised},
        {Rarity::FiveStar, Theme::Yellow.Face, Look::DieCutWidth * 1.6f, Finish::Raised},
    };
    // Owned and not owned share one frame. Shadows begin at three stars and the outline of an
    // empty sticker at four; the outline of a filled one keeps its default, which is on.
    std::vector<RarityMaterialSettings> settings;
    for (const Row& row : rows) {
        const Sprite frame = Sprite::Find(fmt::format("icons/rarity-{}", static_cast<int>(row.Rarity)));
        settings.push_back({.Rarity = row.Rarity,
                            .Material = Outlined(row.Outline, row.Width, row.Finish),
                            .ShowShadow = row.Rarity >= Rarity::ThreeStar,
                            .ShowOutlineWhenEmpty = row.Rarity >= Rarity::FourStar,
                            .EmptySprite = frame,
                            .FilledSprite = frame});
    }
    return settings;
}

void RaritySpriteRenderer::Init() {
    // An image assigned beforehand wins; otherwise the one on this node is used.
    if (!_spriteRenderer)
        _spriteRenderer = Node().Get<Image>();
    Rebuild();
}

// The first record of a rarity counts.
void RaritySpriteRenderer::Rebuild() {
    // Indexed by the rarity's value, with null for a rarity that has no record. The entries point
    // into Materials, so after adding, removing or replacing records Init must run again, or the
    // pointers may dangle.
    _settingsByRarity.assign(static_cast<size_t>(Rarity::FiveStar) + 1, nullptr);
    for (const RarityMaterialSettings& settings : Materials) {
        const auto index = static_cast<size_t>(settings.Rarity);
        if (index < _settingsByRarity.size() && !_settingsByRarity[index])
            _settingsByRarity[index] = &settings;
    }
}

// The material arrives as a copy, so the changes here never reach the shared settings.
Look RaritySpriteRenderer::TopLook(Look material, CollectionStickerState state, bool outline) {
    switch (state) {
    case CollectionStickerState::None:
    // None is drawn just like SolidColor: a plain filled shape.
    case CollectionStickerState::SolidColor:
        material.Fill = true;
        material.MainColor = Empty;
        material.Finish = Finish::Plain;
        break;
    case CollectionStickerState::TopTexture: material.Finish = Finish::Uncoloured; break;
    case CollectionStickerState::MainTexture: break;
    }
    // Can only take the outline away; a material without one does not gain it.
    if (!outline)
        material.Outline = false;
    return material;
}

void RaritySpriteRenderer::SetView(const Sprite& sticker, Rarity rarity, bool filled) {
    // Lets SetView work even if Init has not built the index yet; the sprite image must still be
    // assigned.
    if (_settingsByRarity.empty())
        Rebuild();
    const auto index = static_cast<size_t>(rarity);
    const RarityMaterialSettings* settings = index < _settingsByRarity.size() ? _settingsByRarity[index] : nullptr;
    // Both checks come before the first change to the scene, so a call that throws leaves the
    // sticker drawn as it was.
    if (!settings)
        throw std::out_of_range(fmt::format("No {} found for rarity: {}.", "RarityMaterialSettings", rarity));
    if (!settings->Material)
        throw std::logic_error(fmt::format("Material is null for rarity: {}.", rarity));
    if (Shadow) {
        Shadow->SetActive(settings->ShowShadow);
        // The shadow has the outline of the sticker itself, so it gets the same sprite. A shadow
        // node without an image is merely switched on or off.
        if (Image* shadow = Shadow->Find<Image>())
            shadow->SetSprite(sticker);
    }
    _spriteRenderer->SetSprite(sticker);
    if (_rarityRenderer)
        _rarityRenderer->SetSprite(filled ? settings->FilledSprite : settings->EmptySprite);
    // Replaces the whole look, including changes made to it from outside since the last call.
    _spriteRenderer->Looks = TopLook(*settings->Material, filled ? settings->FilledState : settings->EmptyState,
                                     filled ? settings->ShowOutlineWhenFilled : settings->ShowOutlineWhenEmpty);
    _glints = filled && static_cast<int>(rarity) >= FirstGlintingRarity;
    // Update no longer touches the shine from here on, so a reused sticker is cleared of it now.
    if (!_glints)
        _spriteRenderer->Looks.Shine = 0;
}

void RaritySpriteRenderer::Update() {
    // Rises evenly from 0 to just under 2 in each period, then starts over: 0.5 after 0.6 s, 1
    // after 1.2 s. The clock is shared, so all glinting stickers move in step.
    if (_glints)
        _spriteRenderer->Looks.Shine = std::fmod(static_cast<float>(Time::Now()), GlintPeriod) / GlintPeriod * 2;
}

} // namespace game
