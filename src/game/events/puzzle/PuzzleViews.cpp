/*
 * Draws the event window and carries its flow from revealing pieces to claiming a picture's
 * reward. The popup builds a picture and a reward row for each level, shows the level that the
 * controller picks as viewed, and opens the complete panel once that level is completed and fully
 * revealed. Progress lives in PuzzleLevel: the views read it and write back only revealed pieces
 * and claimed rewards. Reveals, the reward list and the wait for the product run as routines, so
 * the Release methods stop or outdate them before the views are used again.
 */
#include "game/events/puzzle/PuzzleViews.h"

#include <fmt/format.h>

#include "engine/motion/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/common/format/TimeFormatter.h"
#include "game/common/icons/IconAssetsService.h"
#include "game/common/widgets/RewardViews.h"
#include "game/core/logging/Logger.h"
#include "game/core/resources/ItemResource.h"
#include "game/core/resources/ItemResourceManager.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/events/puzzle/PuzzleController.h"
#include "game/events/puzzle/PuzzleLevel.h"
#include "game/sdk/placements/InterstitialsController.h"
#include "game/shop/catalogue/PurchaseService.h"

namespace game {
namespace {

constexpr float RevealGrowth = 1.35f;
constexpr float RevealGrowSeconds = 0.35f;
constexpr float RevealSettleSeconds = 0.15f;
// Equals the growing and settling times together, 0.35 + 0.15, so a piece stays marked as showing
// until its animation is over.
constexpr double RevealRest = 0.5;
constexpr double RewardCellGap = 0.23;
constexpr Punch BadgePunch{.Seconds = 0.15f, .Strength = Vec3(1.1f), .Vibrato = 1, .Elasticity = 0.2f};
constexpr Punch DoubledPunch{.Seconds = 0.3f, .Strength = Vec3(1.1f), .Vibrato = 1, .Elasticity = 0.2f};

} // namespace

void PuzzlePiecePriceView::SetActive(bool state) const {
    if (Cost)
        Cost->Node().SetActive(state);
    if (PuzzleRect)
        PuzzleRect->SetActive(state);
}

void PuzzleUIView::SetCost(bool state, int cost) {
    Price->SetActive(state);
    // Kept as a number because OnPuzzleArrival counts down from it.
    _cost = cost;
    Price->Cost->SetText(fmt::format("{}", cost));
}

void PuzzleUIView::SetPuzzleImageActive(bool state) const {
    Image->Node().SetActive(state);
}

void PuzzleUIView::SetPuzzleImage(const Sprite& sprite) const {
    Image->SetSprite(sprite);
}

// Takes one off the displayed cost only; the level's own price is not touched. From a cost of 2,
// the first arrival leaves the badge without its number, and the second hides the badge. Further
// arrivals are ignored.
void PuzzleUIView::OnPuzzleArrival() {
    if (_cost <= 0)
        return;
    SceneNode& badge = *Price->PuzzleRect;
    // Arrivals can follow faster than a punch lasts. Stopping the old one and restoring the scale
    // makes each punch start from 1 and not from wherever the last was cut off.
    Tween::KillPlacement(badge);
    badge.SetLocalScale(Vec3(1));
    Tween::PunchScale(badge, BadgePunch);
    Price->Cost->SetText(fmt::format("{}", --_cost));
    if (_cost <= 0)
        Price->SetActive(false);
    else if (_cost == 1)
        Price->Cost->Node().SetActive(false);
}

void PuzzlePicture::Init(Ref<PuzzleLevel> puzzleLevel, Ref<PuzzleController> puzzleController) {
    _level = puzzleLevel;
    _controller = puzzleController;
    UpdateState();
    // UpdatePrices does nothing outside item mode, so the badges have to be hidden here.
    if (!_controller->IsItemMode())
        for (const Ref<PuzzleUIView>& piece : PuzzlePieces)
            piece->SetCost(false, 0);
    UpdatePrices();
}

PuzzleId PuzzlePicture::GetPuzzleId() const {
    return _level ? _level->Id() : PuzzleId::None;
}

void PuzzlePicture::UpdateState() const {
    if (!_level)
        return;
    for (int index = 0; index < std::ssize(PuzzlePieces); ++index) {
        const PuzzleUIView& piece = *PuzzlePieces[static_cast<std::size_t>(index)];
        // Both lists must hold the piece: one that is completed on the board but not yet revealed
        // stays hidden.
        const bool shown = _level->IsPieceSticked(index) && _level->IsPieceCompleted(index);
        piece.SetPuzzleImageActive(shown);
        if (shown)
            piece.Price->SetActive(false);
    }
}

void PuzzlePicture::UpdatePrices() const {
    if (!_level || !_controller || !_controller->IsItemMode())
        return;
    for (int index = 0; index < std::ssize(PuzzlePieces); ++index) {
        PuzzleUIView& piece = *PuzzlePieces[static_cast<std::size_t>(index)];
        if (_level->IsPieceSticked(index) && _level->IsPieceCompleted(index))
            piece.Price->SetActive(false);
        else
            piece.SetCost(true, _level->Price(index));
    }
}

void PuzzlePicture::ShowPuzzle(int i, float delay) {
    if (i < 0 || i >= std::ssize(PuzzlePieces) || PuzzlePieces[static_cast<std::size_t>(i)]->IsShowing)
        return;
    // Marked before the routine starts, so a second call for the same piece during the delay or
    // the animation is ignored.
    PuzzlePieces[static_cast<std::size_t>(i)]->IsShowing = true;
    StartRoutine(RevealAfter(i, delay));
}

// Expects an index that ShowPuzzle has already checked.
Routine PuzzlePicture::RevealAfter(int i, float delay) {
    const Ref<PuzzleUIView> piece = PuzzlePieces[static_cast<std::size_t>(i)];
    // The mark goes with the routine, also when it is stopped early.
    struct Unmark {
        Ref<PuzzleUIView> Piece;
        ~Unmark() {
            if (Piece)
                Piece->IsShowing = false;
        }
    } unmark{piece};
    co_await Seconds(delay);
    Reveal(i);
    co_await Seconds(RevealRest);
}

void PuzzlePicture::Reveal(int i) {
    if (!_level)
        return;
    PuzzleUIView& piece = *PuzzlePieces[static_cast<std::size_t>(i)];
    SceneNode& node = piece.Node();
    // Read before it is zeroed, since a piece's resting scale need not be 1: a piece at 2 goes
    // from 0 to 2.7 and back to 2.
    const Vec3 scale = node.LocalScale();
    node.SetLocalScale(Vec3(0));
    node.SetActive(true);
    piece.SetPuzzleImageActive(true);
    // Recorded as soon as the reveal begins, so the progress does not depend on the animation
    // reaching its end. A reveal stopped during its delay is not recorded.
    _level->PuzzleSticked(i);
    Tween::Scale(node, scale * RevealGrowth, RevealGrowSeconds)
        .Ease(Ease::InCubic)
        .OnComplete({node, [node = Ref<SceneNode>(node), scale] {
                         Tween::Scale(*node, scale, RevealSettleSeconds).Ease(Ease::OutCubic);
                     }});
}

// Stops the routines before dropping the level, so no waiting reveal goes on with a picture that
// is being let go.
void PuzzlePicture::Release() {
    StopRoutines(*this);
    for (const Ref<PuzzleUIView>& piece : PuzzlePieces)
        piece->IsShowing = false;
    _level = nullptr;
    _controller = nullptr;
}

void PuzzleRewardView::SetupLevel(Ref<PuzzleLevel> level, int i, Ref<PuzzleController> puzzleController) {
    _level = level;
    _controller = puzzleController;
    Node().SetActive(true);
    Text->SetText(fmt::format("PUZZLE {0}", i + 1));
    // Rows are set up again for later events; unsubscribing first keeps a click from calling Claim
    // more than once.
    ClaimButton->OnClick.Unsubscribe(*this);
    ClaimButton->OnClick.Subscribe(*this, &PuzzleRewardView::Claim);
    UpdateData();
}

void PuzzleRewardView::UpdateData() const {
    if (!_level || !_controller)
        return;
    const bool completed = _level->IsCompleted();
    const bool collected = _level->IsRewardClaimed();
    const Ref<PuzzleOfferPopup> popup = _controller->PuzzleOffer();
    // The claim look needs every piece revealed, not just completed, and goes away while the
    // complete panel is up.
    const bool ready =
        completed && !collected && _level->AllPuzzleSticked() && !(popup && popup->IsCompletePanelShow());
    Done->SetActive(completed && collected);
    Ready->SetActive(ready);
    Finger->SetActive(ready);
    Shadow->SetActive(collected);
}

void PuzzleRewardView::Release() {
    _level = nullptr;
    _controller = nullptr;
    Node().SetActive(false);
}

// Only a first check. The popup tests the viewed level again, also asks that all its pieces be
// revealed, and opens the panel for that level.
void PuzzleRewardView::Claim() const {
    if (!_level || !_controller || _level->IsRewardClaimed() || !_level->IsCompleted())
        return;
    if (const Ref<PuzzleOfferPopup> popup = _controller->PuzzleOffer())
        popup->TryToShowCompletePanel();
}

void PuzzleUICompletePanel::Init(Ref<PuzzleController> puzzleController, CoreContainer& coreContainer) {
    _controller = puzzleController;
    _interstitials = coreContainer.InterstitialsController;
    _icons = coreContainer.GameManager->IconAssetsService;
    _rewards.clear();
    InitOverlayWindow();
    DoubleButton->OnClick.Subscribe(*this, &PuzzleUICompletePanel::Double);
    ExitButton->OnClick.Subscribe(*this, &PuzzleUICompletePanel::Exit);
}

void PuzzleUICompletePanel::Open(Ref<PuzzleLevel> level) {
    // A level that is set marks the panel as busy, so further calls are ignored until Release
    // clears it.
    if (_currentLevel || !level)
        return;
    OverlayWindow::Open();
    // Must be set before ListRewards starts, because the routine stops as soon as the current
    // level differs from its own.
    _currentLevel = level;
    ++_showing;
    FinalImage->SetSprite(level->Config().FinalImage);
    for (const Ref<NumberAnimatorRewardItemView>& cell : Cells)
        cell->Node().SetActive(false);
    Start(*this, ListRewards(level));
}

Routine PuzzleUICompletePanel::ListRewards(Ref<PuzzleLevel> level) {
    const std::vector<ItemResourceData> rewards = _controller->GetRewardsListForPuzzle(level->Id());
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        if (_currentLevel != level)
            co_return;
        _rewards.push_back(rewards[i]);
        // Cells are kept between openings and added only when the list is longer: three rewards
        // with two cells make one new cell. Open hides them all first, so leftover ones stay out
        // of sight.
        if (i >= Cells.size())
            Cells.push_back(CellTemplate.Instantiate(*CellsParent));
        NumberAnimatorRewardItemView& cell = *Cells[i];
        cell.Node().SetActive(true);
        cell.Setup(_icons->GetSpriteByType(rewards[i].ItemResourceType), rewards[i].Count, 1);
        co_await Seconds(RewardCellGap);
    }
}

// A video that does not reward leaves the panel as it was.
void PuzzleUICompletePanel::Double() {
    // Ties the video's answer to this opening. Open and Release both advance the number, so an
    // answer that carries 1 is dropped once Release has made it 2.
    const int showing = _showing;
    _interstitials->ShowAvailableRewarded(DoubleRewardPlacement,
                                          {*this, [this, showing](bool rewarded) {
                                               if (!rewarded || showing != _showing || !_currentLevel || _doubled)
                                                   return;
                                               // Only the flag and the displayed amounts change
                                               // here; Exit passes the flag on when it gives the
                                               // rewards.
                                               _doubled = true;
                                               for (std::size_t i = 0; i < _rewards.size() && i < Cells.size(); ++i)
                                                   Cells[i]->SetDouble(2);
                                               DoubleButton->Node().SetActive(false);
                                               DoubledText->SetActive(true);
                                               Tween::PunchScale(*DoubledText, DoubledPunch);
                                           }});
}

void PuzzleUICompletePanel::Exit() {
    // Copied because Release clears the member while the level is still needed. Without a level
    // there is nothing to give, and the panel just closes.
    const Ref<PuzzleLevel> level = _currentLevel;
    if (!level)
        return Close();
    // Has to come before Release, which resets the doubled flag. The level is then marked as
    // claimed before UpdateData, so the refreshed window already sees it as collected, and
    // spending comes last, on the updated state.
    _controller->GetRewardsForPuzzle(level->Id(), ScreenPointOf(*CellsParent), _doubled);
    level->RewardClaimed();
    Release();
    Close();
    _controller->UpdateData();
    DoubleButton->Node().SetActive(true);
    DoubledText->SetActive(false);
    _controller->TrySpendPuzzleItems();
}

void PuzzleUICompletePanel::Release() {
    _currentLevel = nullptr;
    _rewards.clear();
    _doubled = false;
    // Outdates a video answer that is still on its way; stopping the routines ends a reward list
    // that is still filling.
    ++_showing;
    StopRoutines(*this);
}

void PuzzleOfferPopup::InitRelay() {
    _controller = BaseOfferController.As<PuzzleController>();
    CompletePanel->Init(_controller, *_container);
    _pictures.clear();
    _puzzleItems = &(*_container->GameManager->ItemResourceManager)[ItemResourceType::PuzzleItem];
    CloseWithTimer();
}

void PuzzleOfferPopup::SetupPuzzles() {
    // Runs on its own, so the pictures and rows below do not wait for the shop's product.
    Start(*this, PrepareBuyPanel());
    PuzzleItemPanel->SetActive(true);
    ShowItemCount(_puzzleItems->VisualCount());
    _puzzleItems->OnVisualCountChanged.Unsubscribe(*this);
    _puzzleItems->OnVisualCountChanged.Subscribe(*this, &PuzzleOfferPopup::ShowItemCount);
    const auto& levels = _controller->Levels();
    for (std::size_t i = 0; i < levels.size(); ++i) {
        PuzzleLevel& level = *levels[i];
        PuzzlePicture& picture = level.Config().PuzzlePicture.Instantiate(*PicturesParent);
        picture.Node().SetLocalScale(Vec3(PictureScale));
        picture.Init(level, _controller);
        _pictures.push_back(picture);
        // Pictures start hidden; ShowPicture turns on the one being viewed.
        picture.Node().SetActive(false);
        // The window finds a picture through its level, so this link must be in place before the
        // viewed one is shown below.
        level.SetPicture(picture);
        // Rows outlive Release and are used again, while pictures are built anew each time. With
        // five levels and three rows, two rows are added.
        if (i >= RewardViews.size())
            RewardViews.push_back(RewardTemplate.Instantiate(*RewardsParent));
        RewardViews[i]->SetupLevel(level, static_cast<int>(i), _controller);
    }
    if (const Ref<PuzzleLevel> viewed = _controller->GetViewedLevel())
        ShowPicture(viewed->Picture);
}

void PuzzleOfferPopup::ShowItemCount(int count) const {
    PuzzleItemCount->SetText(fmt::format("{}", count));
}

Routine PuzzleOfferPopup::PrepareBuyPanel() {
    BuyPanel->SetActive(MayShowBuyPanel());
    BuyAmountText->SetText(fmt::format("+{}", _controller->GetPuzzleInAppCount()));
    BuyButton->OnClick.Unsubscribe(*this);
    BuyButton->OnClick.Subscribe(*this, &PuzzleOfferPopup::Buy);
    // Stays off until the products have loaded, since Buy needs the product that is looked up
    // after the wait. If none is found, Buy returns at once.
    BuyButton->SetInteractable(false);
    PriceText->SetText("Loading...");
    co_await _container->PurchaseService->WaitForNativeProductsInitialize();
    BuyButton->SetInteractable(true);
    _product = _container->PurchaseService->GetProductByTag(ProductTag::Puzzle);
    if (_product)
        PriceText->SetText(_product->Price());
    else
        Logger::ErrorBy(*this, "The catalogue has no puzzle product");
}

void PuzzleOfferPopup::Buy() {
    if (!_product || !_controller)
        return;
    _controller->BuyPuzzle();
    if (_current)
        _current->UpdateState();
}

// Hidden while the viewed picture is completed, so nothing is offered while its reward waits.
// Otherwise something must be left to do: a price to pay in item mode, or uncompleted stickers
// outside it.
bool PuzzleOfferPopup::MayShowBuyPanel() const {
    const Ref<PuzzleLevel> active = _controller ? _controller->GetActiveLevel() : nullptr;
    const Ref<PuzzleLevel> viewed = _controller ? _controller->GetViewedLevel() : nullptr;
    if (!active || !viewed || viewed->IsCompleted())
        return false;
    return _controller->IsItemMode() ? _controller->GetTotalPrice() > 0
                                     : _controller->GetUncompletedStickersCount() > 0;
}

void PuzzleOfferPopup::ShowPicture(Ref<PuzzlePicture> picture) {
    // In item mode the picture already on show is left alone. Outside it the same picture passes
    // through again, which refreshes its pieces by way of UpdateState.
    if (!picture || (_controller->IsItemMode() && picture == _current))
        return;
    if (_current)
        _current->Node().SetActive(false);
    _current = picture;
    _current->Node().SetActive(true);
    _current->UpdateState();
}

void PuzzleOfferPopup::UpdateData() {
    if (!_controller)
        return;
    // The picture is chosen first, so that the prices at the end are refreshed on the one now on
    // show.
    if (const Ref<PuzzleLevel> viewed = _controller->GetViewedLevel())
        ShowPicture(viewed->Picture);
    for (const Ref<PuzzleRewardView>& row : RewardViews)
        row->UpdateData();
    BuyPanel->SetActive(MayShowBuyPanel());
    BuyAmountText->SetText(fmt::format("+{}", _controller->GetPuzzleInAppCount()));
    if (_current)
        _current->UpdatePrices();
}

void PuzzleOfferPopup::Open(Action onOpen) {
    if (!IsRunning())
        return;
    BaseOfferPopup::Open(onOpen);
    if (_current)
        _current->UpdateState();
    // The window is brought up to date before items are spent, so spending starts with the viewed
    // picture on show.
    _controller->UpdateData();
    _controller->TrySpendPuzzleItems();
}

void PuzzleOfferPopup::Close(Action onClose) {
    if (CompletePanel && CompletePanel->HasLevel())
        CompletePanel->Close();
    BaseOfferPopup::Close(onClose);
}

bool PuzzleOfferPopup::IsCompletePanelShow() const {
    return CompletePanel && CompletePanel->HasLevel();
}

void PuzzleOfferPopup::TryToShowCompletePanel() {
    const Ref<PuzzleLevel> viewed = _controller ? _controller->GetViewedLevel() : nullptr;
    if (!viewed || !viewed->IsCompleted() || viewed->IsRewardClaimed() || !viewed->AllPuzzleSticked())
        return;
    CompletePanel->Open(viewed);
    // Called once the panel is open, so that the rows see it and drop their claim look and finger.
    UpdateData();
}

Vec2 PuzzleOfferPopup::ItemPanelPoint() const {
    return ScreenPointOf(*PuzzleItemPanel);
}

void PuzzleOfferPopup::Update() {
    if (!_controller || !_controller->CurrentActivity)
        return;
    // With no time left to report, the label keeps its last text.
    if (const std::optional<float> left = _controller->SecondsToGo())
        TimerText->SetText(TimeFormatter::FormatTimeFull(*left));
}

// Pictures are destroyed, but rows are only hidden for the next SetupPuzzles. The complete panel
// drops its level first, which also stops its routines, and is then closed.
void PuzzleOfferPopup::Release() {
    if (CompletePanel) {
        CompletePanel->Release();
        CompletePanel->ForceClose();
    }
    for (const Ref<PuzzlePicture>& picture : _pictures) {
        if (!picture)
            continue;
        picture->Release();
        picture->Node().Destroy();
    }
    _pictures.clear();
    // The picture it referred to has just been destroyed; the next ShowPicture must start without
    // a previous one.
    _current = nullptr;
    for (const Ref<PuzzleRewardView>& row : RewardViews)
        row->Release();
}

void PuzzleOfferButton::RewardCanBeClaimed(bool state) {
    // The two looks are switched only when the state changes, so repeated calls with the same
    // value cost nothing.
    if (state == _claimShown)
        return;
    for (const Ref<SceneNode>& look : ClaimLook)
        look->SetActive(state);
    for (const Ref<SceneNode>& look : DefaultLook)
        look->SetActive(!state);
    _claimShown = state;
}

} // namespace game
