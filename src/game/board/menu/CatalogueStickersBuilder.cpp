/*
 * Rents pooled images and arranges them as the stickers of a level's picture, scaled by the
 * picture's ratio. Init has to run before Build, since it creates the pool that Build rents from.
 * The caller keeps the list of rented stickers and passes it in again: Build empties it before
 * filling it, and Return only empties it.
 */
#include "game/board/menu/CatalogueStickersBuilder.h"

#include "engine/ui/Image.h"
#include "game/board/levels/Level.h"
#include "game/core/logging/Logger.h"
#include "game/core/save/LevelProperties.h"

namespace game {
namespace {

CataloguePooledSticker& BuildSticker(SceneNode& node) {
    auto& sticker = node.Add<CataloguePooledSticker>();
    sticker.Image = node.Add<Image>();
    return sticker;
}

} // namespace

void CatalogueStickersBuilder::Init() {
    ObjectPool<CataloguePooledSticker>::Parameters parameters;
    parameters.Prefabs.push_back({{"CataloguePooledSticker", BuildSticker}, {}});
    parameters.InactiveParent = Node();
    _pool = MakeOwned<ObjectPool<CataloguePooledSticker>>(std::monostate(), std::move(parameters));
}

CatalogueStickersBuilder::Multipliers CatalogueStickersBuilder::MultipliersOf(SpriteRatio ratio) const {
    // The first entry wins if a ratio is listed twice.
    const auto found = std::ranges::find(Scales, ratio, &Multipliers::Ratio);
    return found == Scales.end() ? Multipliers{} : *found;
}

void CatalogueStickersBuilder::Build(SceneNode& parent, const Level& level, const LevelProperties* levelProperties,
                                     Stickers& buffer, bool completed) const {
    Logger::InfoBy(*this, "Build");
    // Gives back what an earlier build left in the buffer, so a rebuild neither doubles the
    // stickers nor loses track of the rented ones.
    Return(buffer);

    std::vector<const LevelSticker*> visuals;
    for (const LevelSticker& sticker : level.StickerVisuals)
        visuals.push_back(&sticker);
    // Additional stickers are all or nothing: with 4 of 5 in the picture none is drawn, with 5 of
    // 5 all are.
    if (levelProperties && levelProperties->AdditionalStickerInPicture.size() == level.AdditionalStickerVisuals.size())
        for (const LevelSticker& sticker : level.AdditionalStickerVisuals)
            visuals.push_back(&sticker);
    // The sort is stable, so among stickers of equal Order the additional ones stay after the
    // ordinary ones.
    std::ranges::stable_sort(visuals, {}, &LevelSticker::Order);

    const Multipliers multipliers = MultipliersOf(level.StickerBookPicture.Ratio);
    for (const LevelSticker* visual : visuals) {
        // The list builds an entry before it scrolls in, which is time enough to decode it.
        visual->Colored.Prefetch();
        CataloguePooledSticker& sticker = _pool->Rent(parent);
        Image& image = *sticker.Image;
        image.SetSprite(visual->Colored);
        image.FlipX = visual->Flip;
        image.Looks.Finish = completed ? Finish::Plain : Finish::Uncoloured;
        // Positions are in units of the picture: {2, 3} with a PositionMul of 35 lands at {70,
        // 105}.
        RectOf(sticker).SetSize(image.NativeSize()).SetAnchoredPosition(visual->Position * multipliers.PositionMul);
        sticker.Node()
            .SetName(visual->Colored.Name())
            .SetLocalAngle(visual->Rotation)
            .SetLocalScale(visual->Scale * multipliers.ScaleMul);
        buffer.push_back(sticker);
    }
}

void CatalogueStickersBuilder::Return(Stickers& stickers) {
    for (const Ref<CataloguePooledSticker>& sticker : stickers) {
        sticker->Image->SetSprite({});
        sticker->ReturnToPool();
    }
    stickers.clear();
}

} // namespace game
