#pragma once

#include <vector>

#include "game/stickerbook/sticking/PlacedStickerUI.h"

namespace game {

class StickerBookTutorial;
class StickingHintController;

/// The tray of stickers that wait to be placed, and the play button that takes its place.
class StickingPanelUI final : public Component {
public:
    using Slots = std::vector<Ref<StickerPicture>>;
    /// Logical pixels above the foot of the safe area that the open panel and its boosters reach.
    static const float Reach;
    /// How many tiles the row holds across the screen. Without scrolling it shows no more, and the others wait for
    /// room.
    static const std::size_t TilesInView;

    void Init(CoreContainer& core, StickerBookContainerBase& book);

    /// Makes a tile for each slot, up to an index or from a list, that the save does not have as placed.
    void SetupStickers(const Slots& stickerPictures, int lastId);
    void SetupStickers(const Slots& stickerPictures, const std::vector<int>& completedStickers);

    /// The gold look is for premium stickers.
    void ShowStickerBookUI(bool isGold);
    void CloseStickersPanel();
    void OpenButtonPlay() const;
    void UpdateCountPlacedStickers() const;
    void StickerPlaced();
    void Exit() const;

    /// In panel order. Those that have been placed are hidden, and so are those held back for want of room.
    const std::vector<Ref<PlacedStickerUI>>& PanelStickersUI() const { return _placedStickersUI; }
    /// Empty when all are placed.
    Ref<PlacedStickerUI> FirstWaiting() const;
    StickerBookContainerBase& Book() const { return *_stickerBookContainer; }

private:
    friend void LayOut(StickingPanelUI& panel, Ui ui, Ui popups);

    void OpenStickersPanel(bool isGold);
    Routine RevealTiles();
    /// With scrolling off, shows the first tiles that wait, as many as the screen holds, and holds back the rest.
    void ShowWhatFits();

    Ref<SceneNode> _stickersPanel;
    Ref<ClipPlayer> _stickersPanelAnimation;
    Ref<SceneNode> _stickerHolder;
    Ref<ScrollView> _stickersScrollbar;
    Ref<Label> _placedStickerText;
    Ref<Image> _backgroundImage;
    Ref<Image> _headerImage;
    Ref<SceneNode> _goldIcon;
    Ref<Button> _buttonPlay;
    Ref<StickerBookTutorial> _stickerBookTutorial;
    Ref<StickingHintController> _stickingHintController;

    Ref<StickerBookContainerBase> _stickerBookContainer;
    std::vector<Ref<PlacedStickerUI>> _placedStickersUI;
    RoutineHandle _reveal;
    int _maxStickers = 0;
    bool _teaches = false;
    bool _opened = false;
};

} // namespace game
