/*
 * Turns presses on a level card into stickers and shows how far the level has come. Init binds the
 * boosters and must run before SetupCart, which ties the card to a level and its reload timer. A
 * press starts a hold loop, and AddSticker then acts by the current status. UpdateCountStickers
 * works out that status from the level, the shown count and the timer, ChangeCartStatus stores it
 * and ShowStatus draws it. Reload is the exception: it is set by the code that starts or finds a
 * running timer.
 */
#include "game/board/cards/LevelCardView.h"

#include <fmt/format.h>

#include "engine/base/Time.h"
#include "engine/motion/ClipPlayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "game/board/boosters/BoostersManager.h"
#include "game/board/cards/LevelCardImage.h"
#include "game/board/cards/LevelReloadSkipPopup.h"
#include "game/board/hud/GamePanel.h"
#include "game/board/items/ItemManager.h"
#include "game/board/levels/LevelsProvider.h"
#include "game/common/Haptic.h"
#include "game/common/format/TimeFormatter.h"
#include "game/common/hud/UIHolder.h"
#include "game/common/tutorial/TutorialGameFinger.h"
#include "game/common/widgets/AutoLayoutStretch.h"
#include "game/common/widgets/SliderWithTextProgressBar.h"
#include "game/common/windows/ItemsPopupManager.h"
#include "game/common/windows/PopupManager.h"
#include "game/core/config/Params.h"
#include "game/core/resources/ItemResourceManager.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/core/save/CoreProperties.h"
#include "game/core/timers/WaitActivityWrap.h"
#include "game/sdk/YebKit.h"

namespace game {
namespace {

constexpr float PressedScale = 0.9f;
constexpr float PressSeconds = 0.1f;
constexpr float ReleaseSeconds = 0.15f;

} // namespace

void LevelCardView::Init(CoreContainer& core) {
    _core = core;
    // A quick tap spawns here, a long press in SpawnStickersOnHold. The flag is set on press and
    // cleared before the loop's first spawn, so one press cannot count in both places.
    _button->OnClick.Subscribe(*this, [this] {
        if (std::exchange(_spawnAtTheEnd, false))
            AddSticker();
    });
    _progressBar->Init();
    const BoostersManager& boosters = *core.GameManager->BoostersManager;
    IBoosterController& timeSkip = *boosters.TimeSkipBoosterController;
    for (IBoosterController* booster :
         {static_cast<IBoosterController*>(&*boosters.PowerBoosterController), &timeSkip}) {
        booster->OnActivationBooster.Subscribe(*this, &LevelCardView::UpdateVisualBooster);
        booster->OnDisableBooster.Subscribe(*this, &LevelCardView::UpdateVisualBooster);
    }
    // A run that begins in the middle of a reload ends that reload; StartReloadCart keeps new ones
    // from starting during the run.
    timeSkip.OnActivationBooster.Subscribe(*this, [this] {
        if (IsReloading())
            _timedCartReloadsActivity->Complete();
    });
}

void LevelCardView::SetupCart(LevelWrap& wrap, EventName eventName, int defaultStep,
                              ItemResourceType purchaseResourceType, bool blockCreateStickers) {
    // The card can be given another level, so it leaves the old wrap while it still knows it.
    if (_wrap)
        _wrap->Unsubscribe(*this);
    _wrap = wrap;
    _level = nullptr;
    _eventOrigin = eventName;
    _defaultStep = defaultStep;
    _purchaseResourceType = purchaseResourceType;
    _isBlockCreateStickers = blockCreateStickers;
    _stoneIcon->SetActive(wrap.Config.IsStoneStickerEnabled && _core->ConfigParams().StoneSetup.EnableStones);

    // Made before FollowContent, because the status checks that follow ask this timer for its
    // state.
    _timedCartReloadsActivity = MakeOwned<TimedCartReloadsActivityWrap>(_core->GetLocalActivityService(),
                                                                        TimedCartReloadTasksActivitySubject{wrap.Id});
    _timedCartReloadsActivity->OnComplete.Subscribe(*this, &LevelCardView::ReloadCompleted);

    FollowContent();
    SetupChapters();
    // ChangeCartStatus draws nothing when the status stays the same, so a card set up again with
    // an equal status needs this call to show its new level.
    ShowStatus();
}

void LevelCardView::OnEnable() {
    // OnDisable dropped the subscription. A card still waiting for its level must look again and,
    // if need be, subscribe anew.
    if (_wrap && !_level)
        FollowContent();
}

void LevelCardView::OnDisable() {
    _finger.reset();
    _spawnAtTheEnd = false;
    _press.Kill();
    // The press tween was cut off, so without this the card could come back shrunken.
    _face->SetLocalScale(1.0f);
    if (_wrap)
        _wrap->Unsubscribe(*this);
}

void LevelCardView::FollowContent() {
    // Leaving first keeps a repeated call from subscribing twice.
    _wrap->Unsubscribe(*this);
    _level = _wrap->GetLevel();
    if (_level)
        return SetupLevel();
    _wrap->Subscribe(*this);
    UpdateCountStickers();
}

void LevelCardView::SetupLevel() {
    _iconLevelImage->Image->SetSprite(_level->SdfLevelSprite);
    _nameLevelText->SetText(_level->LevelName);
    CompleteMergingVisual();
    // UpdateCountStickers never sets Reload itself, so a timer that is already running when the
    // level arrives is picked up here.
    if (Parameters() && !Parameters()->AllStickersAreMerged() && IsReloading())
        ChangeCartStatus(StatusCart::Reload);
    UpdateVisualBooster();
}

void LevelCardView::SetupChapters() {
    _imageParent->DestroyChildren();
    _hasChapters = Parameters() && Parameters()->GetChapterController().HasChapters() &&
                   !Parameters()->Level->SdfLevelSpriteChapter.empty();
    _fillBackgroud->Node().SetActive(_hasChapters);
    if (!_hasChapters)
        return;
    Node().FindOrAdd<LayoutElement>().Preferred.x = _chapterWidth;
    RectOf(*this).SetLength(0, _chapterWidth);

    const int current = Parameters()->GetChapterController().CurrentChapter();
    // The index counts from 0 for the comparisons and moves on inside the label text, which counts
    // from 1. With three sprites and current at 1, the first icon gets a tick, the second is plain
    // and the third is a silhouette named "Chapter 3".
    for (int chapter = 0; const Sprite& sprite : Parameters()->Level->SdfLevelSpriteChapter) {
        const LevelCardImage& icon = _chapterIcon.Instantiate(_imageParent);
        icon.Image->SetSprite(sprite);
        icon.SetActiveChapterVisual(chapter > current);
        // Must follow SetActiveChapterVisual, which hides the tick.
        icon.CompleteImage->SetActive(chapter < current);
        icon.Text->SetText(fmt::format("Chapter {}", ++chapter));
    }
    // The new icons have to be in place before their positions are read for the two ends of the
    // fill.
    RebuildLayout(_imageParent);
    _fillBackgroud->StretchBetweenWorldPoints(_imageParent->Child(0).Position(),
                                              _imageParent->Child(_imageParent->ChildCount() - 1).Position());
    UpdateCountStickers();
}

void LevelCardView::SetShowTotalLevelProgress(bool show) {
    _showTotalLevelProgress = show;
    UpdateCountStickers();
}

void LevelCardView::CompleteMergingVisual() {
    _visualCountMergeStickers = Parameters() ? Parameters()->CompletedStickersCount() : 0;
    UpdateCountStickers();
}

void LevelCardView::StickerArrivalCompleted() {
    // The shown count follows stickers as they land, not the level's own count, which may be
    // ahead. If it would pass the real count, it snaps back: with 5 completed and 5 shown, another
    // arrival makes 6 and is set to 5 again.
    ++_visualCountMergeStickers;
    const LevelSceneParametres* level = Parameters();
    if (!level ||
        _visualCountMergeStickers > std::min(level->CompletedStickersCount(), level->UniqueStickersOnLevelCount))
        CompleteMergingVisual();
    else
        UpdateCountStickers();
    _animation->Play("PanelBounceEffect");
    Haptic::LightTenderImpact();
}

void LevelCardView::ShowAnimatedCard() {
    Enable();
    _animation->Play();
}

// The checks go from the strongest reason to the weakest: no level, locked, complete, then idle.
// An unfinished level with a running timer matches none of them and keeps its status.
void LevelCardView::UpdateCountStickers() {
    ShowProgress();
    if (!_level) {
        ChangeCartStatus(StatusCart::LoadingDLC);
    } else if (!Parameters() || Parameters()->IsLevelLocked) {
        ChangeCartStatus(StatusCart::Lock);
    } else if (IsComplete()) {
        // Running or run out, a finished level's timer would stay in the save for good.
        if (_timedCartReloadsActivity->GetCurrentState() != WaitActivityWrapState::NotStarted)
            _timedCartReloadsActivity->RemoveActivity();
        ChangeCartStatus(StatusCart::StickIt);
    } else if (!IsReloading()) {
        ChangeCartStatus(StatusCart::Default);
    }
}

void LevelCardView::ShowProgress() const {
    const LevelSceneParametres* level = Parameters();
    if (!level) {
        _progressBar->SetValue(0, "");
        return _fillBackgroud->SetFill(0);
    }
    const ChapterController& chapters = level->GetActualChapterController();
    const int start = _showTotalLevelProgress ? 0 : chapters.GetCurrentChapterFirstIndex();
    // The last index is inclusive, hence the 1. A chapter from 10 to 19 has 10 stickers, and a
    // shown count of 14 gives "4 / 10" and a share of 0.4. Counts outside the chapter are clamped,
    // and an empty range gives 0 instead of a division by zero.
    const int total =
        _showTotalLevelProgress ? level->UniqueStickersOnLevelCount : chapters.GetCurrentChapterLastIndex() - start + 1;
    const int shown = std::clamp(_visualCountMergeStickers - start, 0, total);
    const float share = total > 0 ? static_cast<float>(shown) / static_cast<float>(total) : 0.0f;
    _progressBar->SetValue(share, level->IsLevelLocked ? "" : fmt::format("{} / {}", shown, total));
    _fillBackgroud->SetFill(_showTotalLevelProgress ? share : chapters.GetChapterProgress());
}

// Call it only when Parameters is set. A whole level counts as complete once the shown count has
// caught up, so the card waits for stickers still on their way. The chapter test has no such wait
// and is left out when total progress is shown.
bool LevelCardView::IsComplete() const {
    const LevelSceneParametres& level = *Parameters();
    return (level.AllStickersAreMerged() && _visualCountMergeStickers == level.CompletedStickersCount()) ||
           (!_showTotalLevelProgress && level.GetActualChapterController().ChapterIsComplete());
}

void LevelCardView::ChangeCartStatus(StatusCart status) {
    // This also ends the recursion with UpdateCountStickers, which calls back here. If Default is
    // asked for on a finished chapter, the nested call stores StickIt, the next one finds it
    // unchanged and returns, and both draws then show StickIt.
    if (std::exchange(_status, status) == status)
        return;
    // This may overrule the new status at once.
    UpdateCountStickers();
    ShowStatus();
}

void LevelCardView::ShowStatus() const {
    const bool loading = _status == StatusCart::LoadingDLC;
    const bool locked = loading || _status == StatusCart::Lock;
    const bool stickIt = _status == StatusCart::StickIt;
    const auto order = static_cast<std::size_t>(_wrap ? _wrap->Config.OrderInConfig : 0);
    // Levels take the default images in turn: with three images, order 5 gets index 2. The list
    // must not be empty.
    _imageButton->SetSprite(stickIt  ? _stickItImage
                            : locked ? _lockImage
                                     : _defaultImages[order % _defaultImages.size()]);
    _iconLevelImage->Node().SetActive(!_hasChapters && !loading);
    _iconLevelImage->Image->Looks.Saturation = locked ? 0 : 1;
    _loadingDlcPanel->SetActive(loading);
    _lockCartPanel->SetActive(locked);
    _reloadCartPanel->SetActive(_status == StatusCart::Reload);
    _completedPanel->SetActive(stickIt);
    _progressBar->Node().SetActive(!stickIt && !locked);
    if (loading)
        _nameLevelText->SetText("Downloading level...");
    // A card that may not spawn can still be pressed once it is ready to open the book.
    _button->SetInteractable(!_isBlockCreateStickers || stickIt);
    UpdateVisualBooster();
}

void LevelCardView::UpdateVisualBooster() const {
    const BoostersManager& boosters = *_core->GameManager->BoostersManager;
    // Booster badges show only on a card that is ready to spawn, so each status change has to
    // refresh them too.
    const bool isReady = _status == StatusCart::Default;
    _powerBoosterImage->SetActive(isReady && boosters.PowerBoosterController->IsBoosting());
    _timeSkipBoosterImage->SetActive(isReady && boosters.TimeSkipBoosterController->IsBoosting());
}

void LevelCardView::Update() {
    if (_status != StatusCart::Reload)
        return;
    if (const std::optional<WaitingInfo> wait = _timedCartReloadsActivity->GetWaitingInfo()) {
        // The ring shows the part still to wait: 15 of 60 seconds fill a quarter.
        _reloadImage->SetFillAmount(wait->TotalSeconds > 0 ? wait->SecondsToGo / wait->TotalSeconds : 0.0f);
        // Rounded up, so the last fraction of a second reads as 1 and not as 0.
        _reloadText->SetText(TimeFormatter::FormatTimeMinimal(std::ceil(wait->SecondsToGo)));
    }
}

void LevelCardView::OnPointerDown(PointerEvent& pointer) {
    // The first finger owns the card until it is released; others are ignored.
    if (_finger || !_button->Responds())
        return;
    _finger = pointer.Id;
    if (_status == StatusCart::Default || _status == StatusCart::StickIt) {
        _animation->Stop();
        _face->SetLocalScale(1.0f);
        AnimatePress(PressedScale, PressSeconds);
    }
    // Started in every status, so that a long press on a locked or reloading card also gets its
    // notice.
    _holdLoop = StartRoutine(SpawnStickersOnHold());
}

void LevelCardView::OnPointerUp(PointerEvent& pointer) {
    if (_finger != pointer.Id)
        return;
    // The pending tap flag is left alone here, because the click handler still has to read it.
    _finger.reset();
    StopHolding();
    AnimatePress(1, ReleaseSeconds);
}

void LevelCardView::OnPointerExit(PointerEvent& pointer) {
    if (_finger != pointer.Id)
        return;
    // The finger is kept, so that its release still brings the card back to full size. Only the
    // spawning and the pending tap are called off.
    StopHolding();
    _spawnAtTheEnd = false;
}

void LevelCardView::OnPotentialDrag(PointerEvent& pointer) {
    if (auto* scroll = Node().FindInParents<ScrollView>())
        scroll->OnPotentialDrag(pointer);
}

// A quick thumb slides as it taps, so the card keeps the finger for longer than a button in a list would.
void LevelCardView::OnDrag(PointerEvent& pointer) {
    if (_finger == pointer.Id) {
        // Within _distance of the press point it is still a tap. With a limit of 30, a slide of 20
        // keeps the press and one of 31 gives it up.
        pointer.MayClick = glm::distance(pointer.Position, pointer.PressPosition) <= _distance;
        if (pointer.MayClick)
            return;
        // Exit cancels the pending tap, then up frees the finger and restores the size. Later
        // moves of this finger skip the block and go straight to the scroll view.
        OnPointerExit(pointer);
        OnPointerUp(pointer);
    }
    if (auto* scroll = Node().FindInParents<ScrollView>())
        pointer.HandDragTo(*scroll);
}

void LevelCardView::AnimatePress(float scale, float seconds) {
    _press.Kill();
    _press = Tween::Scale(_face, scale, seconds).Ease(Ease::InOutBack);
}

Routine LevelCardView::SpawnStickersOnHold() {
    const double pressTime = Time::Now();
    _spawnAtTheEnd = true;
    co_await Seconds(_holdDelay);
    _spawnAtTheEnd = false;
    // The loop has no end of its own; it runs until it is stopped from outside or by a refusal
    // inside AddSticker.
    while (true) {
        AddSticker();
        // Pace grows from 0 to 1, counted from the press and so including the hold delay. With
        // rates of 2 and 10 per second and 4 seconds of acceleration, 2 seconds give 0.5, a rate
        // of 6 and a wait of a sixth of a second. The rates must be above 0.
        const float pace = Clamp01(static_cast<float>(Time::Now() - pressTime) / _accelerationDuration);
        co_await Seconds(1 / Lerp(_initialStickersPerSecond, _maxStickersPerSecond, pace));
    }
}

void LevelCardView::AddSticker() {
    switch (_status) {
    case StatusCart::Default: return DefaultStateClick();
    case StatusCart::Lock: return Refuse("Complete more sticker books to unlock");
    // Holding stops first, or the loop would go on asking for the book.
    case StatusCart::StickIt: StopHolding(); return OpenBook();
    case StatusCart::Reload: Refuse("Reloading, please wait"); return TryShowReloadSkipPopup();
    case StatusCart::LoadingDLC: return Refuse("Level is not available for now");
    }
}

void LevelCardView::Refuse(const char* notice) {
    // Ends the hold, so one press shows a notice once and not at every beat of the loop.
    StopHolding();
    _core->GameManager->UIHolder->GamePanel->CreateNotification(notice);
}

void LevelCardView::OpenBook() const {
    GameManager& game = *_core->GameManager;
    game.UIHolder->TutorialGameFinger->StopTutorialAnimation(true);
    if (_eventOrigin == EventName::None)
        game.OpenStickerBook(Parameters(), BookStateType::StickingStickers);
    else
        game.OpenStickerBookEvent(Parameters(), BookStateType::StickingStickers);
}

void LevelCardView::DefaultStateClick(bool fromReload) {
    const LevelSceneParametres* level = Parameters();
    if (!level)
        return;
    const GameManager& game = *_core->GameManager;
    ItemManager& items = *game.ItemManager;
    // With all stickers handed out, stones on the field may still hide the rest of the work, so
    // the player is pointed to them; with none left there is nothing to do.
    if (level->AllStickersAreUsed) {
        if (items.FieldObjectHolder->GetAllStonesInLevel(*level).empty())
            return Refuse("Empty");
        Refuse("Break all stones to complete level");
        return game.UIHolder->TutorialGameFinger->PlayTutorialCardAnimation(TutorialGameFinger::TypeTutorial::Default);
    }
    // The basket is thrown away: the call only tests whether the chapter has anything to give.
    if (std::vector<int> basket; !level->TryGetStickersToSpawn(basket))
        return Refuse("Chapter is empty");
    // An exact amount is enough: a price of 3 passes with 3 left.
    if ((*game.ItemResourceManager)[_purchaseResourceType].ActualCount() < items.SpawnStickerPrice()) {
        Refuse("No power, please wait");
        return game.UIHolder->PopupManager->OpenGetMoreEnergy(_purchaseResourceType);
    }
    if (items.FieldObjectHolder->IsMaxStickersInField())
        return Refuse("Max count stickers in field");

    items.SpawnStickerAndRecalc(level->Id(), true, true, _eventOrigin, _defaultStep, _purchaseResourceType);
    Haptic::LightTenderImpact();
    // A spawn forced during a reload leaves the running timer as it is.
    if (level->IsReloadStickerLevel && !fromReload)
        StartReloadCart();
}

void LevelCardView::CheatSpawnSticker() {
    // Goes past AddSticker, so a reload does not stop it, though the checks on power and field
    // space still apply.
    if (_status == StatusCart::Default || _status == StatusCart::Reload)
        DefaultStateClick(_status == StatusCart::Reload);
}

bool LevelCardView::IsReloading() const {
    // False before SetupCart has made the timer, which lets the booster handler ask at any time
    // after Init.
    return _timedCartReloadsActivity &&
           _timedCartReloadsActivity->GetCurrentState() == WaitActivityWrapState::InProgress;
}

void LevelCardView::StartReloadCart() {
    if (_core->Save().DevCheatsProperties.IsCardReloadsDisabled ||
        _core->GameManager->BoostersManager->TimeSkipBoosterController->IsBoosting())
        return;
    // The timer must run before the status changes. Otherwise UpdateCountStickers would find no
    // reload and put the card back to Default.
    _timedCartReloadsActivity->StartActivity(Parameters()->GetCurrentTimeReload());
    ChangeCartStatus(StatusCart::Reload);
    TryShowReloadSkipPopup();
}

void LevelCardView::ReloadCompleted() {
    // Default is only a request: if the chapter is complete by now, the card ends up as StickIt.
    ChangeCartStatus(StatusCart::Default);
    if (Parameters())
        Parameters()->CompletedReloadCart();
    _core->GameManager->UIHolder->ItemsPopupManager->LevelReloadSkipPopup->Hide(_wrap->Id);
}

void LevelCardView::TryShowReloadSkipPopup() const {
    const YebKitGameConfig& flags = YebKit::gameConfig();
    const GameManager& game = *_core->GameManager;
    // Reached both when a reload starts and when a reloading card is pressed. A threshold of 3
    // opens the offer from the third completed level on.
    if (IsReloading() && flags.enable_level_reload_skip == 1 &&
        game.LevelsProvider->CompletedUniqLevelsCount() >= flags.count_level_enable_reload_skip)
        game.UIHolder->ItemsPopupManager->LevelReloadSkipPopup->Show(*Parameters(), *_timedCartReloadsActivity);
}

} // namespace game
