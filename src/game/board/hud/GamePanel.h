#pragma once

#include <string>
#include <vector>

#include "engine/scene/Template.h"
#include "game/common/UiForward.h"

namespace engine {
class ScrollView;
}

namespace game {

class DeliveryEventButton;
class EventCardPanel;
class LevelCardView;
class LevelsProvider;
class SafeArea;
class Sticker;
class TextNotification;
class TrashButtonPanel;
class UIBoxColliderSync;

/// The merge screen's tray of level cards with its bin, the notices that refuse an action, and the flights of
/// completed stickers.
class GamePanel final : public Component {
public:
    /// Above the safe area's bottom edge, in logical pixels.
    static constexpr float TrayHeight = 410;

    void Init(CoreContainer& core);
    /// One card for each level of the play window.
    void CreateCarts(LevelsProvider& levelsProvider);
    void UpdateSafeArea() const;

    /// Each shows the panel, with the cards of the main board or of the event board.
    void OpenGameDefaultCards() const { ShowCards(false); }
    void OpenGameEventCards() const { ShowCards(true); }

    /// With `isDragging` a sticker has just been thrown away; without, the player has tapped the bin.
    void TrashButtonClicked(bool isDragging = false);
    /// Shows for a second, below any that are still showing.
    void CreateNotification(std::string text);
    /// Points a new player at the card that is ready to be stuck.
    void ShowFirstCardTutorial() const;

    // These take the sticker while it is still on the board.
    void CreateStickerSpriteDrop(const Sticker& sticker);
    void CreateEventStickerSpriteDrop(const Sticker& sticker);
    void CreateKeyStickerDrop(const Sticker& sticker);
    void CreatePuzzleStickerDrop(const Sticker& sticker);

    TrashButtonPanel& CurrentTrashButton() const {
        return _enableSmallTrashButton ? *_smallTrashButtonPanel : *_trashButtonPanel;
    }
    SceneNode& ButtonTrashTransform() const;
    /// The card that a hint should point at; empty when none is worth a tap.
    Ref<LevelCardView> CardToTap() const;

    /// In the order of the play window.
    std::vector<Ref<LevelCardView>> CartLevelPanels;
    /// Covers the tray, whose top is the board's floor.
    Ref<game::UIBoxColliderSync> UIBoxColliderSync;
    Ref<game::EventCardPanel> EventCardPanel;
    Ref<game::DeliveryEventButton> DeliveryEventButton;
    Ref<SceneNode> DefaultCardPanel;

private:
    friend void LayOut(GamePanel& panel, Ui ui);

    void ShowCards(bool ofEvent) const;
    Routine DealCards();

    Template<LevelCardView> _levelCard;
    Template<TextNotification> _textNotification;
    Ref<TrashButtonPanel> _trashButtonPanel;
    Ref<TrashButtonPanel> _smallTrashButtonPanel;
    Ref<SceneNode> _dividerPanel;
    Ref<SceneNode> _parentCarts;
    Ref<SceneNode> _parentNotifications;
    Ref<ScrollView> _scrollRect;
    Ref<SafeArea> _safeArea;

    Ref<CoreContainer> _coreContainer;
    std::vector<Ref<TextNotification>> _textNotifications;
    bool _enableSmallTrashButton = true;
};

} // namespace game
