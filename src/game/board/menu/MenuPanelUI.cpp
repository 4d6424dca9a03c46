/*
 * Switches the menu between the list of levels and the list of deliveries, and leads from there to
 * a sticker book or back to play. Init has to come first, as it keeps the core that Game reads and
 * fills the model points that the scrolling list asks for. Both tabs pass through ShowTab, which
 * stops the running entrance before the tab stores its own in the same handle.
 */
#include "game/board/menu/MenuPanelUI.h"

#include "game/board/levels/LevelsProvider.h"
#include "game/board/menu/DeliveryMenuPictureLevelPanel.h"
#include "game/common/hud/LoadingController.h"
#include "game/common/hud/UIHolder.h"
#include "game/common/tabs/BottomNavBar.h"
#include "game/common/tabs/TabButton.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/core/screens/GameState.h"
#include "game/sdk/placements/InterstitialsController.h"

namespace game {
namespace {

constexpr float SecondsBetweenPanels = 0.035f;
constexpr std::size_t AnimatedDeliveryPanels = 5;

// Chooses how the book opens. With 10 unique stickers, all merged and 8 of them stuck, there is
// sticking left to do; with all 10 stuck the picture counts as complete, even if the record does
// not say so yet.
BookStateType BookStateOf(const LevelSceneParametres& level) {
    const LevelProperties& record = level.LevelProperties;
    const bool allStuck = std::ssize(level.StickerInPicture) >= level.UniqueStickersOnLevelCount;
    // Active additional stickers that are not all placed bring even a completed picture back to
    // sticking.
    const bool premiumWaits = record.ActiveAdditionalStickers &&
                              std::ssize(level.AdditionalStickerInPicture) < level.Level->AdditionalStickersCount();
    if ((level.AllStickersAreMerged() && !allStuck) || premiumWaits)
        return BookStateType::StickingStickers;
    return record.CompletedPicture || allStuck ? BookStateType::ShowCompletePicture
                                               : BookStateType::ShowIncompletePicture;
}

} // namespace

GameManager& MenuPanelUI::Game() const {
    return *_core->GameManager;
}

void MenuPanelUI::Init(CoreContainer& core) {
    InitOverlayWindow();
    _core = core;
    _deliveryTabButton->Button->OnClick.Subscribe(*this, &MenuPanelUI::CreateDeliveryLevelPanels);
    _classicTabButton->Button->OnClick.Subscribe(*this, &MenuPanelUI::ShowMenuPictureLevelPanels);
    _playButton->OnClick.Subscribe(*this, &MenuPanelUI::ButtonPlayClick);
    NavBar->Init(core);
    // The builder's pool has to exist before an entry of the list builds its miniature.
    _builder->Init();
    _catalogueScroll->Init({*this, _builder});
    // The size before each push serves as the index, so entries count from 0 in the provider's
    // order.
    for (const Ref<LevelWrap>& wrap : Game().LevelsProvider->CatalogueLevels)
        _modelPoints.push_back({wrap, static_cast<int>(_modelPoints.size())});
}

void MenuPanelUI::Open(Action onOpen) {
    OverlayWindow::Open(onOpen);
    Game().UIHolder->SetActiveOtherButtons(false);
}

void MenuPanelUI::Close(Action onClose) {
    // Closing a menu that is not open leaves the other buttons as they are. The state has to be
    // read before the base class closes the window.
    if (OpenedOrOpening(GetPopUpState()))
        Game().UIHolder->SetActiveOtherButtons(true);
    OverlayWindow::Close(onClose);
}

void MenuPanelUI::ShowTab(bool classic) {
    _showSequence.Stop();
    _classicRoot->SetActive(classic);
    _deliveryRoot->SetActive(!classic);
    _classicTabButton->SetActiveButton(classic);
    _deliveryTabButton->SetActiveButton(!classic);
}

void MenuPanelUI::ShowMenuPictureLevelPanels() {
    ShowTab(true);
    Game().UIHolder->ReturnHomeButton->Node().SetActive(false);
    Open();
    // Has to be settled before OnShowed, which hands this menu to the list as its provider. With
    // 0, 1 and 3 completed the result is 3, and with none it stays 0.
    _currentLevel = 0;
    for (const LevelContext& entry : _modelPoints)
        if (entry.Wrap->Properties && entry.Wrap->Properties->CompletedLevel)
            _currentLevel = entry.Index;
    _catalogueScroll->OnShowed();
    _showSequence = StartRoutine(ShowLevelPanels());
}

Routine MenuPanelUI::ShowLevelPanels() {
    // The routine walks a list of its own, which stays valid while it waits between entries.
    std::vector<Ref<MenuPictureLevelPanel>> panels = _catalogueScroll->Points();
    std::erase_if(panels, [](const auto& panel) { return !panel; });
    // All entries shrink before the first one plays, so that none stands at full size ahead of its
    // turn.
    for (const Ref<MenuPictureLevelPanel>& panel : panels)
        panel->Node().SetLocalScale(0.0f);
    for (const Ref<MenuPictureLevelPanel>& panel : panels) {
        // Scrolling can send an entry back to the pool while the routine waits.
        if (panel->InPool)
            continue;
        panel->PlayShowPanelAnimation();
        co_await Seconds(SecondsBetweenPanels);
        co_await NextFrame();
    }
}

void MenuPanelUI::CreateDeliveryLevelPanels() {
    ShowTab(false);
    // Panels are made on the first visit and refreshed on later ones, which updates their progress
    // but not their lock.
    if (_deliveryPanels.empty())
        for (const Ref<LevelWrap>& wrap : Game().LevelsProvider->DeliveryCatalogueLevels)
            AddDeliveryPanel(wrap->Id);
    for (const Ref<DeliveryMenuPictureLevelPanel>& panel : _deliveryPanels) {
        panel->UpdatePanel();
        panel->Node().SetLocalScale(0.0f);
    }
    // New panels are added behind the divider under the same parent, so it has to be moved back to
    // the end.
    _divider->SetAsLastSibling();
    _showSequence = StartRoutine(ShowDeliveryPanels());
}

void MenuPanelUI::AddDeliveryPanel(LevelCyclicId id) {
    const Ref<LevelWrap> wrap = Game().LevelsProvider->GetSpecialLevelWrap(id);
    // A delivery without a special wrap gets no panel.
    if (!wrap)
        return;
    DeliveryMenuPictureLevelPanel& panel = _deliveryPanel.Instantiate(_deliveryParent);
    panel.Init(*this);
    panel.Setup(*Game().LevelsProvider->GetSpecialSceneParameters(id), !wrap->Properties->IsLevelShowed);
    _deliveryPanels.push_back(panel);
}

Routine MenuPanelUI::ShowDeliveryPanels() {
    for (std::size_t i = 0; i < _deliveryPanels.size(); ++i) {
        // The first five panels grow in, and from the sixth on they appear at full size, one a
        // frame. They need the explicit scale because CreateDeliveryLevelPanels set it to zero.
        if (i < AnimatedDeliveryPanels) {
            _deliveryPanels[i]->PlayShowPanelAnimation();
            co_await Seconds(SecondsBetweenPanels);
        } else {
            _deliveryPanels[i]->Node().SetLocalScale(1.0f);
        }
        co_await NextFrame();
    }
}

void MenuPanelUI::ButtonLevelShowPicture(const LevelWrap& wrap) {
    if (Game().UIHolder->LoadingController->IsLoading())
        return;
    const Ref<LevelSceneParametres> level = Game().LevelsProvider->GetSceneParameters(wrap.Id);
    if (!level)
        return Logger::WarningBy(*this, "sceneParameters == null");
    OpenStickerBook(level, BookStateOf(*level));
}

void MenuPanelUI::OpenStickerBook(Ref<LevelSceneParametres> levelSceneParametres, BookStateType bookState) {
    // The callback brings back the home button, which ShowMenuPictureLevelPanels hides.
    if (levelSceneParametres)
        Game().OpenStickerBook(levelSceneParametres, bookState, {*this, [this] { ShowHomeButton(); }});
}

void MenuPanelUI::OpenEventStickerBook(Ref<LevelSceneParametres> levelSceneParametres, BookStateType bookState) {
    if (levelSceneParametres)
        Game().OpenStickerBookEvent(levelSceneParametres, bookState, {*this, [this] { ShowHomeButton(); }});
}

void MenuPanelUI::ButtonPlayClick() {
    // Handed to the loading controller instead of run here, so the change of state waits until the
    // controller calls it.
    const auto whileCovered = [this] {
        _core->InterstitialsController->StartPlay();
        ShowHomeButton();
        Game().EnterState<GameState>();
    };
    Game().UIHolder->LoadingController->StartLoading({*this, whileCovered});
}

void MenuPanelUI::ShowHomeButton() const {
    Game().UIHolder->ReturnHomeButton->Node().SetActive(true);
}

} // namespace game
