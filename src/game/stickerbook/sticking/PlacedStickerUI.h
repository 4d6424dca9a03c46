#pragma once

#include "engine/ui/Control.h"
#include "game/common/UiForward.h"

namespace engine {
class ScrollView;
}

namespace game {

class StickerBookContainerBase;
class StickerPicture;

/// A sticker that waits in the panel. Dragged upwards it lifts off; dragged sideways it scrolls the panel, if that can.
class PlacedStickerUI final : public Component, public PressHandler, public DragHandler {
public:
    void Setup(StickerPicture& slot, StickerBookContainerBase& book, ScrollView& parentScroll);
    void ShowAnimated() const;
    /// Back to its idle look.
    void ButtonUp();
    /// It has been placed.
    void ButtonDeactivation();

    /// Being dragged, or placed.
    bool IsSelected() const { return _isSelected; }
    /// Not yet placed, whether the panel shows it now or holds it back for want of room.
    bool IsWaiting() const { return !_placed; }
    StickerPicture& CurrentStickerPicture() const { return *_currentStickerPicture; }

    void OnPointerDown(PointerEvent& pointer) override;
    void OnPotentialDrag(PointerEvent& pointer) override;
    void OnBeginDrag(PointerEvent& pointer) override;

private:
    friend void LayOut(PlacedStickerUI& tile, Ui ui);

    void StartStickerDrag();

    Ref<Image> _iconStickerImage;
    Ref<SceneNode> _indexStickerPanel;
    Ref<Label> _indexStickerText;
    Ref<ClipPlayer> _animation;
    Ref<ScrollView> _parentScroll;
    Ref<StickerPicture> _currentStickerPicture;
    Ref<StickerBookContainerBase> _stickerBookContainer;
    std::optional<int> _pointerId;
    bool _isSelected = false;
    bool _placed = false;
};

} // namespace game
