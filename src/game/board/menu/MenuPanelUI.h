#pragma once

#include "game/board/menu/MenuPictureLevelPanel.h"
#include "game/common/windows/OverlayWindow.h"
#include "game/stickerbook/book/BookStateType.h"

namespace game {

class BottomNavBar;
class DeliveryMenuPictureLevelPanel;
class GameManager;
class TabButton;

/// The menu screen: every level's picture in one list, the delivery event's in another, and the way back to the board.
class MenuPanelUI final : public OverlayWindow, public IRoadmapProvider<LevelContext> {
public:
    void Init(CoreContainer& core);
    void Open(Action onOpen = {}) override;
    void Close(Action onClose = {}) override;
    void SetActiveMenuPanel(bool active) const { _menuPanel->SetActive(active); }

    /// Opens the menu on the list of levels, at the last completed one.
    void ShowMenuPictureLevelPanels();
    void CreateDeliveryLevelPanels();
    void ButtonLevelShowPicture(const LevelWrap& wrap);
    void ButtonPlayClick();
    /// These do nothing for empty parameters.
    void OpenStickerBook(Ref<LevelSceneParametres> levelSceneParametres, BookStateType bookState);
    void OpenEventStickerBook(Ref<LevelSceneParametres> levelSceneParametres, BookStateType bookState);

    const std::vector<LevelContext>& ModelPoints() const override { return _modelPoints; }
    int CurrentLevel() const override { return _currentLevel; }

    Ref<BottomNavBar> NavBar;
    /// Holds the pages of the bar's tabs, behind the bar and over the whole screen.
    Ref<SceneNode> Pages;

private:
    friend void LayOut(MenuPanelUI& menu, Ui ui);

    GameManager& Game() const;
    void ShowTab(bool classic);
    void ShowHomeButton() const;
    void AddDeliveryPanel(LevelCyclicId id);
    Routine ShowLevelPanels();
    Routine ShowDeliveryPanels();

    Ref<CatalogueScroll> _catalogueScroll;
    Ref<CatalogueStickersBuilder> _builder;
    Ref<SceneNode> _menuPanel;
    Ref<Button> _playButton;
    Ref<TabButton> _classicTabButton;
    Ref<TabButton> _deliveryTabButton;
    Ref<SceneNode> _classicRoot;
    Ref<SceneNode> _deliveryRoot;
    Ref<SceneNode> _deliveryParent;
    Ref<SceneNode> _divider;
    Template<DeliveryMenuPictureLevelPanel> _deliveryPanel;

    Ref<CoreContainer> _core;
    std::vector<Ref<DeliveryMenuPictureLevelPanel>> _deliveryPanels;
    std::vector<LevelContext> _modelPoints;
    int _currentLevel = 0;
    RoutineHandle _showSequence;
};

} // namespace game
