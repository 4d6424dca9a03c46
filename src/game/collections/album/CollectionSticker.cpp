/*
 * Dresses a collection sticker as owned or not yet owned, and shows the stars of a rarity. Init
 * stores the definition and picks the first look; SetUnlocked and SetLocked can change it later,
 * and both leave the drawing to the sticker's renderer before adjusting the result.
 */
#include "game/collections/album/CollectionSticker.h"

#include <fmt/format.h>

#include "engine/motion/Tween.h"
#include "engine/ui/Image.h"
#include "game/collections/CollectionController.h"
#include "game/collections/album/RaritySpriteRenderer.h"
#include "game/common/icons/IconAssetsService.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"

namespace game {
namespace {

/// Owned or not, the art lets a little of the page through.
constexpr float ArtOpacity = 0.8f;
// Length in seconds of the NEW mark's growth from nothing to full size.
constexpr float NewPopSeconds = 0.3f;

} // namespace

void CollectionSticker::Init(CoreContainer& core, CollectionController& controller,
                             const StickerDefinition& definition) {
    _coreContainer = core;
    // Kept as a copy, because the later look changes read the sprite and rarity from it.
    _definition = definition;
    // The frame is prepared here but stays hidden until SetRarityPanel shows it.
    _rarityBackground->Node().SetActive(false);
    _rarityBackground->SetSprite(core.GameManager->IconAssetsService->GetRarityBackground(definition.Rarity));
    Renderer->Init();
    // Claimed alone is not enough: a sticker waiting to be stuck still looks locked, and the album
    // page unlocks it when its label has peeled on.
    if (controller.IsStickerClaimed(definition) && controller.IsStickerSticked(definition))
        SetUnlocked(false);
    else
        SetLocked();
    if (RarityView)
        RarityView->ShowRarity(definition.Rarity, false);
}

void CollectionSticker::SetUnlocked(bool) {
    Renderer->SetView(_definition.StickerSprite, _definition.Rarity, true);
    const Ref<Image> art = Renderer->Renderer();
    // Only the alpha changes; the colour the image already has is kept.
    art->SetColor(art->GetColor().WithAlpha(ArtOpacity));
    if (_rarityRenderer)
        _rarityRenderer->SetColor(Color::White());
}

void CollectionSticker::SetLocked() {
    Renderer->SetView(_definition.StickerSprite, _definition.Rarity, false);
    const Ref<Image> art = Renderer->Renderer();
    art->SetColor(art->GetColor().WithAlpha(ArtOpacity));
    if (_rarityRenderer)
        _rarityRenderer->SetColor(_emptyColor);
}

void CollectionSticker::SetRarityPanel(bool state, bool outline) {
    _rarityBackground->Node().SetActive(state);
    _rarityBackground->Looks.Outline = outline;
    _rarityBackground->Looks.OutlineColor = Color::White();
}

void RarityView::ShowRarity(Rarity rarity, bool isNew) {
    _rarity = rarity;
    // Returns before touching the mark or the stars, so both stay as they were.
    if (rarity == Rarity::None)
        return;
    _newPanel->SetActive(isNew);
    if (isNew) {
        _newPanel->SetLocalScale(Vec3(0));
        Tween::Scale(*_newPanel, 1.0f, NewPopSeconds).Ease(Ease::OutBack);
    }
    // The star sprites start at one star, so the rarity with value 1 takes sprite 0. A rarity past
    // the end of the list keeps the previous sprite.
    const auto index = static_cast<size_t>(rarity) - 1;
    if (index < _stars.size())
        _image->SetSprite(_stars[index]);
}

} // namespace game
