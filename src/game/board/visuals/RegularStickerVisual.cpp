/*
 * Turns a step index into a material and shows one of two sprites in it. SetVisual chooses the
 * type, SetVisualByType chooses the sprite to go with it, and both the renderer and the shadow
 * receive that sprite. The book methods bypass the types and draw the colored sprite directly.
 */
#include "game/board/visuals/RegularStickerVisual.h"

#include "game/board/visuals/CustomSpriteRenderer.h"
#include "game/core/config/Params.h"
#include "game/core/logging/Logger.h"
#include "game/core/roots/CoreContainer.h"

namespace game {
namespace {

using enum RegularStickerVisualType;

constexpr RegularStickerVisualType BuiltInLooks[] = {White, Inversion, Cardboard, Iridescent, Colored, Gold};
constexpr Color Silhouette = Color::Black().WithAlpha(0.3f);

} // namespace

void RegularStickerVisual::OnCreate() {
    // Without a core the pointer stays null, and the lookup below falls back to BuiltInLooks.
    if (const auto core = CoreContainer::Instance())
        _stickerStateVisualConfig = &core->ConfigParams().GeneralSettingsSetup.StickerStateVisualConfig;
}

float RegularStickerVisual::CurrentVisualScale() const {
    return MainRenderer->Node().LocalScale().x;
}

void RegularStickerVisual::SetVisual(int index) {
    BaseStickerVisual::SetVisual(index);
    // With a count of 4, step 3 is Colored, while steps 0 to 2 take their look from the table.
    SetVisualByType(index + 1 == _countStickerSprites ? Colored : GetStickerVisualTypeByIndex(index));
}

RegularStickerVisualType RegularStickerVisual::GetStickerVisualTypeByIndex(int index) const {
    if (index == -1)
        return Colored;
    std::span<const RegularStickerVisualType> looks = BuiltInLooks;
    if (_stickerStateVisualConfig)
        looks = _stickerStateVisualConfig->RegularStickerStateVisuals;
    else
        Logger::ErrorBy(*this, "Default sticker visual config!");
    // A step outside the table gives None, which SetVisualByType ignores, so the previous look
    // stays.
    return index >= 0 && index < std::ssize(looks) ? looks[index] : None;
}

void RegularStickerVisual::SetVisualByType(RegularStickerVisualType type) {
    if (type == None)
        return;
    const Sprite& sprite = type == Colored ? SdfSpriteColored : WhiteSprite;
    MainRenderer->ShowSpriteAs(type, sprite);
    // The shadow gets the same sprite, or its shape would differ from the artwork's.
    SetShadowSprite(sprite);
}

void RegularStickerVisual::SetDragging(bool isDragging) {
    MainRenderer->ChangeColorSpriteRenderer(GhostTint(isDragging));
    BaseStickerVisual::SetDragging(isDragging);
}

void RegularStickerVisual::SetBookStickerVisual(int indexVisual) {
    if (indexVisual == 0)
        MainRenderer->ShowSprite(SdfSpriteColored, true, true);
    else
        MainRenderer->ShowSprite(SdfSpriteColored, true, false, Silhouette);
}

void RegularStickerVisual::SetBookCompletedVisual(bool isOutline) {
    if (isOutline)
        MainRenderer->ShowSprite(SdfSpriteColored, false, true);
    else
        MainRenderer->ShowSprite(SdfSpriteColored, false);
}

void RegularStickerVisual::SetHintVisual(bool state) {
    MainRenderer->SetHintVisual(state);
}

} // namespace game
