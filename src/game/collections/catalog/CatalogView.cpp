/*
 * Runs the window that lists a collection's sets, shows one set with its claimable rewards, pays
 * out the grand prize and leads the player through a tutorial. Init binds a pool of SetButtons to
 * the sets; a button calls OpenSetView, and Back or Close returns to the list through
 * LeaveSetView. Two fields tie this together: _currentSet, which is null once a set has been left,
 * and _isSetViewAnimating, which holds Back off until the header has come in. The tutorial is a
 * separate routine that polls this state and keeps its step in the save.
 */
#include "game/collections/catalog/CatalogView.h"

#include <fmt/format.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/board/menu/MenuPanelUI.h"
#include "game/collections/CollectionController.h"
#include "game/collections/album/CollectionAlbumBook.h"
#include "game/collections/catalog/CatalogParts.h"
#include "game/collections/popups/CollectionPopups.h"
#include "game/collections/popups/RecyclingPopup.h"
#include "game/common/hud/UIHolder.h"
#include "game/common/icons/IconAssetsService.h"
#include "game/common/kit/Ui.h"
#include "game/common/tabs/BottomNavBar.h"
#include "game/common/tutorial/TutorialFinger.h"
#include "game/common/widgets/RewardViews.h"
#include "game/common/windows/ItemsPopupManager.h"
#include "game/common/windows/PopupManager.h"
#include "game/core/config/Params.h"
#include "game/core/payout/ItemVisualSpawner.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/core/save/CoreProperties.h"

namespace game {
namespace {

constexpr float HeaderDrop = 250;
constexpr float HeaderStartAlpha = 0.5f;
constexpr float HeaderMoveSeconds = 0.3f;
constexpr float HeaderFadeSeconds = 0.2f;
constexpr float SetViewDelay = 0.4f;
constexpr double ButtonStagger = 0.15;
constexpr double ClaimFingerDelay = 3;
constexpr float RewardRadius = 300;

/// The views of the grand prize that show 0 to 5 entries, so that they stay centred.
const std::vector<std::vector<int>> GrandPrizeViews = {{}, {2}, {1, 3}, {1, 2, 3}, {0, 1, 3, 4}, {0, 1, 2, 3, 4}};

namespace Stage {
// These numbers are written to the save, so changing a value would put players at a different
// step.
constexpr int FirstPack = 1;
constexpr int OpenFirstSet = 2;
constexpr int ClaimFirstReward = 3;
constexpr int CloseSet = 4;
constexpr int CloseCatalog = 5;
constexpr int Done = 6;
} // namespace Stage

} // namespace

void CatalogView::Init(CoreContainer& core) {
    InitOverlayWindow();
    ResetTutorialFingers();
    _container = core;
    _uiHolder = core.GameManager->UIHolder;
    _collectionController = core.GameManager->CollectionController;
    _collectionAlbumBook = core.GameManager->CollectionAlbumBook;
    _collection = _collectionController->GetCurrentCollectionData();
    _recyclingPopup = _uiHolder->PopupManager->RecyclingPopup;
    _menuPanel = _uiHolder->MenuPanel;
    _iconAssetsService = core.GameManager->IconAssetsService;

    const Ref<CollectionTutorialPopup> tutorial = _uiHolder->PopupManager->CollectionTutorialPopup;
    _infoButton->OnClick.Subscribe(*this, [tutorial] { tutorial->Open(); });
    _recycleButton->OnClick.Subscribe(*this, &CatalogView::OpenRecycling);
    _recycleButton->Node().SetActive(core.ConfigParams().CollectionsSetup.EnableStars);

    // Buttons are pooled: another Init fills the existing ones first, adds more only when the
    // collection has more sets, and switches off the rest.
    size_t used = 0;
    if (_collection) {
        for (const CollectionSetData& set : _collection->Sets) {
            if (used == _buttons.size())
                _buttons.push_back(Ui(*_setsParrent).Place<SetButton>());
            _buttons[used]->Init(core, set, *this);
            _buttons[used++]->Node().SetActive(true);
        }
    }
    for (size_t i = used; i < _buttons.size(); ++i)
        _buttons[i]->Node().SetActive(false);

    // OpenSetView shifts the header from this place and moves it back, so it has to be read at
    // rest.
    _setViewTopPanelVisiblePos = _setViewTopPanel->LocalPosition();
    // These handlers must not be added twice if Init runs again. The exchange returns the old
    // value, so the block runs on the first call only.
    if (!std::exchange(_bound, true)) {
        _backSetViewing->OnClick.Subscribe(*this, &CatalogView::OnBackSetViewingClicked);
        _collectionController->OnSetUpdated.Subscribe(*this, &CatalogView::UpdateSlider);
        _claimGrandButton->OnClick.Subscribe(*this, &CatalogView::ClaimGrandRewards);
    }
    _setCatalog->SetActive(true);
    _setViewing->SetActive(false);
    _setViewTopPanel->SetActive(false);
    _catalogTopPanel->Init(core, *_collectionController);
    UpdateSlider();
}

int CatalogView::Stage() const {
    return _container->Save().CollectionsProperties.CollectionTutorialStage;
}

void CatalogView::SetStage(int stage) {
    _container->Save().CollectionsProperties.CollectionTutorialStage = stage;
}

void CatalogView::SetFingerActive(const Ref<TutorialFinger>& finger, bool active) {
    if (finger)
        finger->Node().SetActive(active);
}

void CatalogView::ResetTutorialFingers() {
    for (const Ref<TutorialFinger>& finger :
         {_tutorialSetFinger, _tutorialCloseFinger, _tutorialClaimFinger, _tutorialCloseSetFinger})
        SetFingerActive(finger, false);
}

void CatalogView::Open(Action onOpen) {
    OverlayWindow::Open(onOpen);
    // A set view that was cut short leaves nothing faded behind.
    _exitButtonCanvasGroup->SetAlpha(1);
    if (!_collection)
        return;
    _showRoutine.Stop();
    _showRoutine = Start(*this, ShowRoutine());
    SetupRewards();
}

// Leaving with a set open leaves its view first, whatever transition it was in.
void CatalogView::Close(Action onClose) {
    if (_currentSet) {
        // CloseSetView does nothing while this flag is up, and the killed sequence can no longer
        // reach the callback that lowers it.
        _isSetViewAnimating = false;
        _animation.Kill();
        LeaveSetView();
    }
    // The last step ends here, because closing the catalog is what its finger asks for.
    if (Stage() == Stage::CloseCatalog) {
        SetStage(Stage::Done);
        SetFingerActive(_tutorialCloseFinger, false);
    }
    _showRoutine.Stop();
    // Stopping the routine leaves the saved step as it is, so the next opening resumes there.
    _tutorialRoutine.Stop();
    ResetTutorialFingers();
    OverlayWindow::Close(onClose);
}

void CatalogView::OnDisable() {
    ResetTutorialFingers();
}

Routine CatalogView::ShowRoutine() {
    HideAllSetButtons();
    PlayTopPanelShowAnimation();
    _tutorialRoutine.Stop();
    _tutorialRoutine = Start(*this, RunTutorialSequence());
    for (const Ref<SetButton>& button : _buttons) {
        if (!button->Node().IsActiveSelf())
            continue;
        button->SetActiveGroup(true);
        button->PlayShowAnimation();
        co_await Seconds(ButtonStagger);
    }
}

void CatalogView::HideAllSetButtons() {
    for (const Ref<SetButton>& button : _buttons)
        button->SetActiveGroup(false);
}

void CatalogView::PlayTopPanelShowAnimation() {
    const Vec3 rest = _topPanel->LocalPosition();
    _topPanel->SetLocalPosition(rest - Vec3(0, HeaderDrop, 0));
    _topPanelGroup->SetAlpha(HeaderStartAlpha);
    Tween::LocalMove(*_topPanel, rest, HeaderMoveSeconds).Ease(Ease::OutBack);
    Tween::Fade(*_topPanelGroup, 1.0f, HeaderFadeSeconds);
}

void CatalogView::SetupRewards() {
    for (const Ref<RewardItemView>& view : _rewardItemViews)
        view->Node().SetActive(false);
    const std::vector<ItemResourceData>& rewards = _collectionController->GetCollectionRewards();
    // Row n of the table lists the views for n rewards, so two rewards go to views 1 and 3. More
    // than five use the last row, and only the first five are shown.
    const std::vector<int>& views = GrandPrizeViews[std::min(rewards.size(), GrandPrizeViews.size() - 1)];
    for (size_t i = 0; i < views.size() && i < rewards.size(); ++i) {
        const Ref<RewardItemView>& view = _rewardItemViews[static_cast<size_t>(views[i])];
        view->Node().SetActive(true);
        view->Setup(_iconAssetsService->GetSpriteByType(rewards[i].ItemResourceType), std::to_string(rewards[i].Count));
    }
}

// Runs from Init and on each OnSetUpdated, so the grand prize's button appears once the owned
// count reaches the total and stays away after the prize is claimed.
void CatalogView::UpdateSlider() {
    int owned = 0;
    int total = 0;
    const float progress = _collectionController->GetCollectionProgress(owned, total);
    _sliderTotalProgress->SetNormalizedValue(progress);
    _totalProgressText->SetText(fmt::format("{0}/{1}", owned, total));
    _claimGrandButton->Node().SetActive(owned >= total && !_collectionController->IsGrandPrizeClaimed());
}

void CatalogView::ClaimGrandRewards() {
    const Vec2 from = ScreenPointOf(_claimGrandButton->Node());
    for (const ItemResourceData& reward : _collectionController->GetCollectionRewards())
        _uiHolder->ItemVisualSpawner->CreateItemsVisual(reward.ItemResourceType, reward.Count, from, _collectable, {},
                                                        std::nullopt, RewardRadius);
    _collectionController->ClaimGrandPrize();
    _claimGrandButton->Node().SetActive(false);
}

void CatalogView::OpenRecycling() {
    _recyclingPopup->Open();
}

// The set view.

void CatalogView::OpenSetView(const CollectionSetData& set) {
    _currentSet = &set;
    if (_isSetViewAnimating)
        return;
    _uiHolder->ItemsPopupManager->DragPopupsClose();
    if (_menuPanel && _menuPanel->NavBar)
        _menuPanel->NavBar->Hide();
    _setCatalog->SetActive(false);
    // The views are switched on before SetupSet is called, because the header starts laying out
    // its chests only if it is active in the hierarchy.
    _setViewing->SetActive(true);
    _setViewTopPanel->SetActive(true);
    _setViewTopPanel->SetLocalPosition(_setViewTopPanelVisiblePos - Vec3(0, HeaderDrop, 0));
    _setViewTopPanelGroup->SetAlpha(HeaderStartAlpha);
    _setIcon->SetSprite(set.Icon);
    _setIconBack->SetSprite(set.Background);
    _setName->SetText(set.Name);
    _animation.Kill();
    _isSetViewAnimating = true;
    _catalogTopPanel->SetupSet(set);

    const int size = static_cast<int>(set.Stickers.size());
    const float progress =
        size == 0
            ? 0.0f
            : std::clamp(static_cast<float>(_collectionController->GetProgressForSet(set)) / static_cast<float>(size),
                         0.0f, 1.0f);
    // Gathers what the set can pay now. With progress 0.5 and thresholds 0.25, 0.5 and 1, of which
    // the first is claimed, only index 1 is taken.
    std::set<int> indices;
    SetReward combined;
    const SetSetup* setup = _collectionController->GetSetRewards(set.SetID);
    const OrderedSet<int>& claimed = _collectionController->GetSetProperties(set.SetID);
    for (size_t i = 0; setup && i < setup->Rewards.size(); ++i) {
        const SetReward& reward = setup->Rewards[i];
        if (claimed.Contains(static_cast<int>(i)) || reward.Progress > progress)
            continue;
        indices.insert(static_cast<int>(i));
        for (const ItemResourceData& entry : reward.CompleteReward) {
            // Entries of one type are merged, so 10 and 5 of it show as a single 15. SaturatingAdd
            // holds a sum that grows too large at the limit instead of overflowing.
            const auto same =
                std::ranges::find(combined.CompleteReward, entry.ItemResourceType, &ItemResourceData::ItemResourceType);
            if (same == combined.CompleteReward.end())
                combined.CompleteReward.push_back(entry);
            else
                same->Count = SaturatingAdd(same->Count, entry.Count);
        }
    }
    // HintPanel::Init reads the reward during the call and keeps no pointer to it, which is why a
    // local can be passed.
    _hintPanel->Init(*_container, &combined);
    const bool claimable = !combined.CompleteReward.empty();
    _claimRewardsView->SetActive(claimable);
    // The button serves one set after another; a handler left from the last one would claim that
    // set's rewards as well.
    _claimRewardsButton->OnClick.Unsubscribe(*this);
    // The click comes after this method has returned, so the handler holds its own copies of the
    // id, the indices and the rewards.
    const std::string setId = set.SetID;
    _claimRewardsButton->OnClick.Subscribe(
        *this, [this, setId, indices, combined] { ClaimRewards(setId, indices, combined); });
    // Back stays away while there is something to claim; ClaimRewards brings it out.
    _backSetViewing->Node().SetActive(!claimable);

    // The header stays unseen for the first 0.4 seconds. Then it rises for 0.3 while both groups
    // fade in over 0.2, so the flag drops and Back starts to work after about 0.7 seconds.
    _setViewTopPanelGroup->SetAlpha(0);
    _exitButtonCanvasGroup->SetAlpha(0);
    _animation =
        Sequence(*this)
            .AppendInterval(SetViewDelay)
            .Append(
                Tween::LocalMove(*_setViewTopPanel, _setViewTopPanelVisiblePos, HeaderMoveSeconds).Ease(Ease::OutBack))
            .Join(Tween::Fade(*_setViewTopPanelGroup, 1.0f, HeaderFadeSeconds))
            .Join(Tween::Fade(*_exitButtonCanvasGroup, 1.0f, HeaderFadeSeconds))
            .AppendCallback({*this, [this] { _isSetViewAnimating = false; }});
}

void CatalogView::ClaimRewards(const std::string& setId, const std::set<int>& indices, const SetReward& combined) {
    // Read before the button is hidden below, so the item visuals start from where the player
    // pressed.
    const Vec2 from = ScreenPointOf(_claimRewardsButton->Node());
    for (const ItemResourceData& entry : combined.CompleteReward)
        _uiHolder->ItemVisualSpawner->CreateItemsVisual(entry.ItemResourceType, entry.Count, from, _collectable, {},
                                                        std::nullopt, RewardRadius);
    _collectionController->ClaimSetRewards(setId, indices);
    _claimRewardsButton->Node().SetActive(false);
    _claimRewardsView->SetActive(false);
    _backSetViewing->Node().SetActive(true);
    // These are the same places in the setup that the controller was given, not chest slots; the
    // header does its own lookup.
    _catalogTopPanel->ClaimRewards(indices);
    _catalogTopPanel->HideHintPanel();
}

// Back waits for the set view to have come in, so that it never leaves half of it behind.
void CatalogView::OnBackSetViewingClicked() {
    if (_isSetViewAnimating)
        return;
    LeaveSetView();
}

void CatalogView::LeaveSetView() {
    CloseSetView();
    _collectionAlbumBook->Close();
    _catalogTopPanel->HideHintPanel();
}

void CatalogView::CloseSetView() {
    if (_isSetViewAnimating)
        return;
    _animation.Kill();
    // OpenSetView sets this to zero, and the sequence that would bring it back may have been
    // killed before it got there.
    _exitButtonCanvasGroup->SetAlpha(1);
    _catalogTopPanel->HideHintPanel();
    _setViewTopPanel->SetActive(false);
    _setViewing->SetActive(false);
    _setCatalog->SetActive(true);
    _collectionController->CloseSet();
    // The tutorial's fourth step waits for this null, and Close takes it to mean that no set is
    // open.
    _currentSet = nullptr;
    if (_menuPanel && _menuPanel->NavBar)
        _menuPanel->NavBar->Show();
}

// The tutorial. Each step reads the stage when it starts, so one opening can run several in a row.

bool CatalogView::IsFirstSetOpen() const {
    // Compares addresses, not ids, so _currentSet must point into _collection->Sets. It does when
    // a button opened the set, since Init gives each button the element itself.
    return _currentSet && _collection && !_collection->Sets.empty() && _currentSet == &_collection->Sets.front();
}

bool CatalogView::IsFirstRewardClaimed() const {
    // With no first set there is nothing to claim; answering true lets the claim step pass instead
    // of waiting forever.
    if (!_collection || _collection->Sets.empty())
        return true;
    return _collectionController->GetSetProperties(_collection->Sets.front().SetID).Contains(0);
}

// The steps must stay in this order, as each one sets the stage that the next one checks. A save
// at stage 3 passes through the first two at once and starts with the claim.
Routine CatalogView::RunTutorialSequence() {
    ResetTutorialFingers();
    co_await RunTutorialStage1_ShowPopupIfNeeded();
    co_await RunTutorialStage2_SelectFirstSetIfNeeded();
    co_await RunTutorialStage3_ClaimRewardIfNeeded();
    co_await RunTutorialStage4_CloseSetIfNeeded();
    RunTutorialStage5_CloseCatalogIfNeeded();
}

Routine CatalogView::RunTutorialStage1_ShowPopupIfNeeded() {
    if (Stage() != Stage::FirstPack)
        co_return;
    const Ref<CollectionTutorialPopup> popup = _uiHolder->PopupManager->CollectionTutorialPopup;
    popup->Open();
    // The stage moves only after the popup has closed, so a player who leaves the catalog earlier
    // sees it again next time.
    co_await Until([popup] { return popup->GetPopUpState() == PopUpState::Closed; });
    SetStage(Stage::OpenFirstSet);
}

Routine CatalogView::RunTutorialStage2_SelectFirstSetIfNeeded() {
    // Without buttons the stage stays as it is, so the later steps return too and the next opening
    // tries again.
    if (Stage() != Stage::OpenFirstSet || _buttons.empty())
        co_return;
    SetFingerActive(_tutorialSetFinger, true);
    _tutorialSetFinger->Node().SetPosition(_buttons.front()->Node().Position());
    _tutorialClaimFinger->Node().SetPosition(_buttons.front()->Node().Position());
    // Only the first set can be pressed until it has been opened; after that the buttons are
    // released.
    for (size_t i = 1; i < _buttons.size(); ++i)
        _buttons[i]->SetInteractable(false);
    co_await Until([this] { return IsFirstSetOpen(); });
    for (const Ref<SetButton>& button : _buttons)
        button->SetInteractable(true);
    SetFingerActive(_tutorialSetFinger, false);
    SetStage(Stage::ClaimFirstReward);
}

// Waits for the first set as long as it takes, and lets a claim made earlier count, so the tutorial never sticks here.
// Only the claim moves it on: while the set has nothing to claim yet, the finger waits hidden.
Routine CatalogView::RunTutorialStage3_ClaimRewardIfNeeded() {
    if (Stage() != Stage::ClaimFirstReward)
        co_return;
    // Each pass covers one visit to the first set. Leaving it unclaimed ends the inner loop, hides
    // the finger and goes back to waiting for the next visit.
    while (!IsFirstRewardClaimed()) {
        co_await Until([this] { return IsFirstSetOpen() || IsFirstRewardClaimed(); });
        if (IsFirstRewardClaimed())
            break;
        co_await Seconds(ClaimFingerDelay);
        // Checked again after the delay, as the set may have been closed during those three
        // seconds.
        while (IsFirstSetOpen() && !IsFirstRewardClaimed()) {
            SetFingerActive(_tutorialClaimFinger, _claimRewardsView->IsActiveSelf());
            _tutorialClaimFinger->Node().SetPosition(_claimRewardsButton->Node().Position());
            co_await NextFrame();
        }
        SetFingerActive(_tutorialClaimFinger, false);
    }
    SetStage(Stage::CloseSet);
}

Routine CatalogView::RunTutorialStage4_CloseSetIfNeeded() {
    if (Stage() != Stage::CloseSet)
        co_return;
    SetFingerActive(_tutorialCloseSetFinger, true);
    // Already true if closing the catalog shut the set and stopped this routine; on the next
    // opening the step resumes and moves straight on.
    co_await Until([this] { return _currentSet == nullptr; });
    SetFingerActive(_tutorialCloseSetFinger, false);
    SetStage(Stage::CloseCatalog);
}

// Only shows the finger. Close ends this step, so there is nothing to wait for here.
void CatalogView::RunTutorialStage5_CloseCatalogIfNeeded() {
    if (Stage() == Stage::CloseCatalog)
        SetFingerActive(_tutorialCloseFinger, true);
}

} // namespace game
