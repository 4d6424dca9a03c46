#pragma once

#include <optional>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "game/common/UiForward.h"
#include "game/common/windows/OverlayWindow.h"
#include "game/core/resources/ItemResourceData.h"
#include "game/events/puzzle/PuzzleId.h"
#include "game/shop/catalogue/RecognizedProduct.h"
#include "game/shop/offers/BaseOfferPopup.h"
#include "game/shop/offers/OverlayOfferButton.h"

namespace game {

class IconAssetsService;
class InterstitialsController;
class ItemResource;
class NumberAnimatorRewardItemView;
class PuzzleController;
class PuzzleLevel;
class PuzzleUICompletePanel;

/// The price badge on a piece that is still to be paid for.
class PuzzlePiecePriceView final : public Component {
public:
    void SetActive(bool state) const;

    Ref<Label> Cost;
    Ref<SceneNode> PuzzleRect;
};

/// One piece of a picture in the window: hidden until it is revealed, with its price until it is paid.
class PuzzleUIView final : public Component {
public:
    void SetCost(bool state, int cost);
    void SetPuzzleImageActive(bool state) const;
    void SetPuzzleImage(const Sprite& sprite) const;
    /// A puzzle item paid for it has landed: the badge counts down.
    void OnPuzzleArrival();
    void OnDisable() override { IsShowing = false; }

    bool IsShowing = false;
    Ref<SceneNode> ImageTransform;
    Ref<engine::Image> Image;
    Ref<PuzzlePiecePriceView> Price;

private:
    int _cost = 0;
};

/// A picture of the window, made of its pieces.
class PuzzlePicture final : public Component {
public:
    void Init(Ref<PuzzleLevel> puzzleLevel, Ref<PuzzleController> puzzleController);
    void UpdateState() const;
    void UpdatePrices() const;
    /// Reveals a piece after a while, unless it is being revealed already.
    void ShowPuzzle(int i, float delay);
    PuzzleId GetPuzzleId() const;
    /// Stops every reveal and forgets the picture's level.
    void Release();

    /// By piece index.
    std::vector<Ref<PuzzleUIView>> PuzzlePieces;

private:
    Routine RevealAfter(int i, float delay);
    void Reveal(int i);

    Ref<PuzzleLevel> _level;
    Ref<PuzzleController> _controller;
};

/// The row of one picture: its number, and whether its reward is ready or taken.
class PuzzleRewardView final : public Component {
public:
    void SetupLevel(Ref<PuzzleLevel> level, int i, Ref<PuzzleController> puzzleController);
    void UpdateData() const;
    void Claim() const;
    void Release();

    Ref<Label> Text;
    Ref<SceneNode> Done;
    Ref<Button> ClaimButton;
    Ref<SceneNode> Ready;
    Ref<SceneNode> Finger;
    Ref<SceneNode> Shadow;

private:
    Ref<PuzzleLevel> _level;
    Ref<PuzzleController> _controller;
};

/// Shows what a finished picture pays, and pays it when closed: as it is, or twice after a video.
class PuzzleUICompletePanel final : public OverlayWindow {
public:
    static constexpr const char* DoubleRewardPlacement = "ad_rewarded_puzzle_double_reward";

    void Init(Ref<PuzzleController> puzzleController, CoreContainer& coreContainer);
    void Open(Ref<PuzzleLevel> level);
    /// Forgets the level without paying, when the event is over.
    void Release();
    bool HasLevel() const { return static_cast<bool>(_currentLevel); }

    std::vector<Ref<NumberAnimatorRewardItemView>> Cells;
    Template<NumberAnimatorRewardItemView> CellTemplate;
    Ref<SceneNode> CellsParent;
    Ref<engine::Image> FinalImage;
    Ref<Button> ExitButton;
    Ref<Button> DoubleButton;
    Ref<SceneNode> DoubledText;

private:
    Routine ListRewards(Ref<PuzzleLevel> level);
    void Double();
    void Exit();

    Ref<PuzzleController> _controller;
    Ref<InterstitialsController> _interstitials;
    Ref<IconAssetsService> _icons;
    bool _doubled = false;
    Ref<PuzzleLevel> _currentLevel;
    std::vector<ItemResourceData> _rewards;
    /// Counts the showings, so that a video that answers late doubles nothing.
    int _showing = 0;
};

/// The puzzle event's window: the current picture, the puzzle items held, a row for each picture, and the pack of
/// pieces to buy.
class PuzzleOfferPopup final : public BaseOfferPopup {
public:
    void SetupPuzzles();
    void UpdateData();
    void TryToShowCompletePanel();
    void Open(Action onOpen = {}) override;
    void Close(Action onClose = {}) override;
    void Update() override;
    bool IsCompletePanelShow() const;
    /// Where spent puzzle items fly from.
    Vec2 ItemPanelPoint() const;
    /// Forgets every picture, at the event's end.
    void Release();

    Ref<SceneNode> PicturesParent;
    Ref<Label> TimerText;
    std::vector<Ref<PuzzleRewardView>> RewardViews;
    Template<PuzzleRewardView> RewardTemplate;
    Ref<SceneNode> RewardsParent;
    Ref<PuzzleUICompletePanel> CompletePanel;
    Ref<Label> PuzzleItemCount;
    Ref<SceneNode> PuzzleItemPanel;
    Ref<Label> PriceText;
    Ref<Button> BuyButton;
    Ref<Label> BuyAmountText;
    Ref<SceneNode> BuyPanel;
    float PictureScale = 1;

protected:
    void InitRelay() override;

private:
    Routine PrepareBuyPanel();
    bool MayShowBuyPanel() const;
    void ShowPicture(Ref<PuzzlePicture> picture);
    void ShowItemCount(int count) const;
    void Buy();

    Ref<PuzzleController> _controller;
    std::vector<Ref<PuzzlePicture>> _pictures;
    Ref<PuzzlePicture> _current;
    std::optional<RecognizedProduct> _product;
    ItemResource* _puzzleItems = nullptr;
};

/// The event's HUD button, which changes its look while a reward can be collected.
class PuzzleOfferButton final : public OverlayOfferButton {
public:
    void RewardCanBeClaimed(bool state);

    std::vector<Ref<SceneNode>> ClaimLook;
    std::vector<Ref<SceneNode>> DefaultLook;

private:
    bool _claimShown = false;
};

void LayOut(PuzzleUIView& view, Ui ui);
void LayOut(PuzzleRewardView& row, Ui ui);
void LayOut(PuzzleUICompletePanel& panel, Ui ui);
void LayOut(PuzzleOfferPopup& popup, Ui ui);
void LayOut(PuzzleOfferButton& button, Ui ui);

} // namespace game
