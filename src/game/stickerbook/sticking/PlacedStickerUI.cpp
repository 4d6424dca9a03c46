/*
 * Decides whether a drag on a tile lifts its sticker or scrolls the panel. The press notes which
 * pointer may lift, and the start of the drag compares the direction and either calls the drag
 * handler or hands the pointer to the scroll view. _isSelected blocks further lifts until ButtonUp
 * clears it, while _placed is never cleared.
 */
#include "game/stickerbook/sticking/PlacedStickerUI.h"

#include "engine/input/Input.h"
#include "engine/motion/ClipPlayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "game/common/Haptic.h"
#include "game/stickerbook/book/StickerBookContainerBase.h"
#include "game/stickerbook/picture/StickerPicture.h"
#include "game/stickerbook/sticking/DragPictureStickersHandler.h"

namespace game {
namespace {

constexpr float MinUpDistancePx = 18;
constexpr float MaxUpAngleDeg = 35;
constexpr Look Lifted{.Fill = true, .MainColor = Color::Black().WithAlpha(0.12f)};

bool IsUpward(Vec2 travel) {
    // The angle is taken from the vertical: travel of {10, 20} is about 27 degrees and lifts, {20,
    // 20} is 45 and does not, and {0, 10} is too short.
    return travel.y >= MinUpDistancePx && Degrees(std::atan2(std::abs(travel.x), travel.y)) <= MaxUpAngleDeg;
}

} // namespace

void PlacedStickerUI::Setup(StickerPicture& slot, StickerBookContainerBase& book, ScrollView& parentScroll) {
    _currentStickerPicture = slot;
    _stickerBookContainer = book;
    _parentScroll = parentScroll;
    _iconStickerImage->SetSprite(slot.Art().Colored);
    _iconStickerImage->FlipX = slot.Art().Flip;
    _indexStickerPanel->SetActive(book.Setup().EnableStickersIndex);
    _indexStickerText->SetText(std::to_string(slot.Index + 1));
}

void PlacedStickerUI::ShowAnimated() const {
    _animation->Play();
}

void PlacedStickerUI::ButtonUp() {
    _isSelected = false;
    _iconStickerImage->Looks = {};
}

void PlacedStickerUI::ButtonDeactivation() {
    // Stays set, so a placed tile refuses presses and drags.
    _isSelected = true;
    _placed = true;
    Node().SetActive(false);
}

// The carried sticker follows the primary pointer, so only that one may lift it.
void PlacedStickerUI::OnPointerDown(PointerEvent& pointer) {
    _pointerId.reset();
    // PointerPressed comes before the look at the first touch, which needs a touch to be there.
    if (!_isSelected && Input::PointerPressed() && Input::Touches().front().Id == pointer.Id)
        _pointerId = pointer.Id;
}

void PlacedStickerUI::OnPotentialDrag(PointerEvent& pointer) {
    _parentScroll->OnPotentialDrag(pointer);
}

void PlacedStickerUI::OnBeginDrag(PointerEvent& pointer) {
    if (_pointerId != pointer.Id || _isSelected || _stickerBookContainer->DragStickersHandler->IsDragging())
        return;
    // In a panel that cannot scroll sideways, a drag in any direction lifts the sticker.
    if (!_parentScroll->Horizontal || IsUpward(pointer.Position - pointer.PressPosition))
        StartStickerDrag();
    else
        pointer.HandDragTo(_parentScroll);
}

void PlacedStickerUI::StartStickerDrag() {
    _isSelected = true;
    _iconStickerImage->Looks = Lifted;
    _stickerBookContainer->DragStickersHandler->CreatePlaceSticker(*this);
    Haptic::LightTenderImpact();
}

} // namespace game
