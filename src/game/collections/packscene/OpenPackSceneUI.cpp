/*
 * Drives the prompts, the stars counter and the free pack offer of the pack scene, and passes taps
 * on the screen to the scene. Init has to run first, as it stores the scene, the counted resource
 * and the ad controller that later calls use. Each of the three state methods brings up its own
 * prompt and hides those of the other states. The offer's delayed steps belong to this component,
 * so taking the offer down also cancels what has not appeared yet.
 */
#include "game/collections/packscene/OpenPackSceneUI.h"

#include "engine/motion/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/collections/packscene/PackSceneView.h"
#include "game/common/icons/IconAssetsService.h"
#include "game/core/config/Params.h"
#include "game/core/resources/ItemResourceManager.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/sdk/placements/InterstitialsController.h"

namespace game {
namespace {

constexpr float PromptSeconds = 0.25f;
/// Prompts stay faint, so that the stickers are what is seen.
constexpr float PromptOpacity = 0.4f;
constexpr float OfferDelay = 0.4f;
constexpr float OfferSeconds = 0.34f;
// Counted from the moment the video button starts to grow: the prompt comes at 0.4 + 0.2 = 0.6 s,
// before the button reaches full size at 0.4 + 0.34 = 0.74 s.
constexpr float ContinueAt = 0.2f;
constexpr float StarsPopSeconds = 0.3f;

} // namespace

void OpenPackSceneUI::Init(PackSceneView& scene, CoreContainer& core) {
    _packSceneView = scene;
    _interstitialController = core.InterstitialsController;
    _button->OnClick.Subscribe(*this, [this] { _packSceneView->OnClick(); });
    _rvButton->OnClick.Subscribe(*this, &OpenPackSceneUI::OfferFreePack);
    const bool stars = core.ConfigParams().CollectionsSetup.EnableStars;
    // The number and the icon both follow this one choice, so the panel cannot show the icon of
    // one resource beside the count of the other.
    const ItemResourceType counted = stars ? ItemResourceType::CollectionStars : ItemResourceType::Hard;
    _itemResource = (*core.GameManager->ItemResourceManager)[counted];
    _starsIcon->SetSprite(core.GameManager->IconAssetsService->GetSpriteByType(counted));
    _itemResource->OnVisualCountChanged.Subscribe(*this, [this](int) { RefreshCounter(); });
    RefreshCounter();
}

void OpenPackSceneUI::RefreshCounter() {
    _starsCounter->SetText(std::to_string(_itemResource->VisualCount()));
}

Vec2 OpenPackSceneUI::StarsPosition() const {
    return ScreenPointOf(_starsCounter->Node());
}

// A video that is still playing when the scene has moved on pays nothing.
void OpenPackSceneUI::OfferFreePack() {
    if (_adPending)
        return;
    // Set before the request: if the callback ran at once, setting it afterwards would leave the
    // flag on and block further offers.
    _adPending = true;
    _interstitialController->ShowAvailableRewarded(FreePackPlace, {*this, [this](bool rewarded) {
                                                                       // Cleared whatever the result, so a video that paid
                                                                       // nothing can be asked for again.
                                                                       _adPending = false;
                                                                       // HideRvButton deactivates the button, so an active
                                                                       // one means that the offer still stands.
                                                                       if (rewarded && _rvButton->Node().IsActiveSelf())
                                                                           _packSceneView->OpenRvPack();
                                                                   }});
}

void OpenPackSceneUI::Show(CanvasGroup& prompt) {
    prompt.Node().SetActive(true);
    prompt.SetAlpha(0);
    prompt.Node().SetLocalScale(0.0f);
    Tween::Fade(prompt, PromptOpacity, PromptSeconds).Ease(Ease::OutBack);
    Tween::Scale(prompt.Node(), 1.0f, PromptSeconds).Ease(Ease::OutBack);
}

void OpenPackSceneUI::Hide(CanvasGroup& prompt) {
    prompt.Node().SetActive(false);
}

void OpenPackSceneUI::ShowStartState() {
    Show(*TapToOpen);
    Hide(*TapToGetReward);
    Hide(*TapToContinue);
    HideRvButton();
}

void OpenPackSceneUI::ShowClaimRewardState() {
    Show(*TapToGetReward);
    Hide(*TapToOpen);
    Hide(*TapToContinue);
    HideRvButton();
}

void OpenPackSceneUI::ShowFinalRewardState(bool freePackOpened) {
    Hide(*TapToGetReward);
    Hide(*TapToOpen);
    if (freePackOpened || _packSceneView->IsTutorial() || !_isRVButtonEnabled) {
        Show(*TapToContinue);
        HideRvButton();
        return;
    }
    // Shrunk right away, because the sequence does not touch the button during its first 0.4 s and
    // it would otherwise stand there at full size.
    _rvButton->Node().SetActive(true).SetLocalScale(0.0f);
    Sequence(*this)
        .AppendInterval(OfferDelay)
        .Append(Tween::Scale(_rvButton->Node(), 1.0f, OfferSeconds).Ease(Ease::OutBack))
        .InsertCallback(OfferDelay + ContinueAt, {*this, [this] { Show(*TapToContinue); }});
}

void OpenPackSceneUI::ShowStarsPanel() {
    _starsPanel->SetActive(true).SetLocalScale(0.0f);
    Tween::Scale(*_starsPanel, 1.0f, StarsPopSeconds).Ease(Ease::OutBack);
    RefreshCounter();
}

void OpenPackSceneUI::HideStarsPanel() {
    _starsPanel->SetActive(false);
}

void OpenPackSceneUI::HideRvButton() {
    // Without this, a sequence still waiting from ShowFinalRewardState could bring up the continue
    // prompt in a later state.
    Tween::KillOwnedBy(*this);
    _rvButton->Node().SetActive(false);
}

} // namespace game
