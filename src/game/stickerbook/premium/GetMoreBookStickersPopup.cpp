/*
 * Runs the popup that offers a picture's additional stickers and pays them out. Opening it copies
 * the sticker sprites from the picture and shows the offer. From there a granted offer starts
 * OpenReward, which flies the icons out and has the book set up the additional slots, while
 * closing the popup completes the level instead.
 */
#include "game/stickerbook/premium/GetMoreBookStickersPopup.h"

#include "engine/motion/ClipPlayer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/common/collections/EnumerableExtensions.h"
#include "game/common/hud/UIHolder.h"
#include "game/core/payout/ItemVisualSpawner.h"
#include "game/core/roots/CoreContainer.h"
#include "game/stickerbook/book/StickerBookContainerBase.h"
#include "game/stickerbook/picture/StickerBookPicture.h"
#include "game/stickerbook/premium/PremiumOffer.h"

namespace game {
namespace {

std::vector<Vec2> GetSpreadPointsAround(Vec2 center, int count, float radius) {
    constexpr float Jitter = 50;
    std::vector<Vec2> points;
    for (int i = 0; i < count; ++i) {
        // Spreads the points evenly round a circle: a count of 4 gives 0, 90, 180 and 270 degrees
        // before jitter. A count of 0 skips the loop, so nothing is divided by it.
        const float angle = 2 * Pi * i / count;
        const Vec2 jitter{Chance().Range(-Jitter, Jitter), Chance().Range(-Jitter, Jitter)};
        points.push_back(center + Vec2(std::cos(angle), std::sin(angle)) * radius + jitter);
    }
    return points;
}

} // namespace

void GetMoreBookStickersPopup::Init(CoreContainer& core, StickerBookContainerBase& book) {
    _coreContainer = core;
    _stickerBookContainer = book;
    InitOverlayWindow();
    _offer->Init(core);
    _offer->OnGranted.Subscribe(*this, [this] { StartRoutine(OpenReward()); });
}

void GetMoreBookStickersPopup::OpenGetMoreBookStickersPopup(const StickerBookPicture& picture) {
    if (OpenedOrOpening(GetPopUpState()))
        return;
    _stickerVisuals.clear();
    for (const auto& slot : picture.AdditionalPictures())
        _stickerVisuals.push_back(slot->Art().Colored);
    for (int i = 0; i < std::ssize(_previews); ++i)
        _previews[i]->SetSprite(EnumerableExtensions::IndexOrDefault(_stickerVisuals, i));
    _countStickersText->SetText(fmt::format("add <color=#5DDAFF>+{0}</color> sticker", _stickerVisuals.size()));
    // The clip ends with the sticker holder scaled to 0, so it is rewound to make the previews
    // visible again after an earlier reward.
    _panelAnimations->Sample(AnimationOpenGetMoreStickers, 0);

    const bool isFree = _offer->Offer(_stickerBookContainer->CurrentLevel(), true) == PremiumOffer::Form::Free;
    CloseButtons.front()->Node().SetActive(!isFree);
    Open();
    // A finger that is still busy sticking must not turn the offer down; a gift cannot be turned down at all.
    _isDisableClosing = true;
    Tween::After(0.4f, {*this, [this, isFree] { _isDisableClosing = isFree; }});
}

void GetMoreBookStickersPopup::Close(Action onClose) {
    // Also refused while the offer is pending. The state check keeps a second close from
    // completing the level twice.
    if (_isDisableClosing || _offer->IsPending() || !OpenedOrOpening(GetPopUpState()))
        return;
    OverlayWindow::Close(onClose);
    _stickerBookContainer->CompletedLevel(0.01f);
}

Routine GetMoreBookStickersPopup::OpenReward() {
    // Set before the first wait, so that Close refuses from here on and cannot complete the level
    // during the reward.
    SetPopUpState(PopUpState::Closing);
    _panelAnimations->Play(AnimationOpenGetMoreStickers);
    // The clip lasts 0.9 seconds, so the icons start to appear while the holder is still
    // shrinking.
    co_await Seconds(0.78f);

    const Vec2 centre = ScreenPointOf(_stickerHolderTransform);
    std::vector<Vec2> points = GetSpreadPointsAround(centre, static_cast<int>(_stickerVisuals.size()), 350);
    // Mixes the targets so that the icons do not leave one after another round the circle.
    EnumerableExtensions::Shuffle(points);
    for (std::size_t i = 0; i < points.size(); ++i) {
        ItemVisual& icon =
            _coreContainer->GameManager->UIHolder->ItemVisualSpawner->CreateItemVisual(ItemVisualType::Sticker, centre);
        icon.SetImage(_stickerVisuals[i]);
        icon.Node().SetLocalScale(1.5f);
        icon.ItemDropEffectAndScale3(points[i], centre, {});
        co_await Seconds(0.05f);
    }
    co_await Seconds(1.6f);
    _stickerBookContainer->StartSetupAdditionalStickers();
    co_await Seconds(0.2f);
    // Close would refuse in this state, and it would complete the level while additional stickers
    // are waiting to be placed.
    ForceClose();
}

} // namespace game
