#pragma once

#include "game/common/UiForward.h"

namespace game {

class InterstitialsController;
class ItemResource;
class PackSceneView;

/// The screen layer of the pack scene: one tap target over everything, the prompts, the stars counter and the offer
/// of one more pack for a video.
class OpenPackSceneUI final : public Component {
public:
    static constexpr const char* FreePackPlace = "ad_rewarded_get_free_pack_after_opening";

    void Init(PackSceneView& scene, CoreContainer& core);

    void ShowStartState();
    void ShowClaimRewardState();
    void ShowFinalRewardState(bool freePackOpened);
    void ShowStarsPanel();
    void HideStarsPanel();
    void HideRvButton();
    void Show(CanvasGroup& prompt);
    void Hide(CanvasGroup& prompt);
    /// Where the stars of duplicates fly to, as a screen point.
    Vec2 StarsPosition() const;
    /// A video for the free pack is playing; taps wait for it.
    bool IsAdPending() const { return _adPending; }

    bool _isRVButtonEnabled = false;

    Ref<engine::Button> _button;
    Ref<engine::Button> _rvButton;
    Ref<SceneNode> _starsPanel;
    Ref<Label> _starsCounter;
    Ref<Image> _starsIcon;
    Ref<CanvasGroup> TapToOpen;
    Ref<CanvasGroup> TapToGetReward;
    Ref<CanvasGroup> TapToContinue;

private:
    void OfferFreePack();
    void RefreshCounter();

    Ref<PackSceneView> _packSceneView;
    Ref<ItemResource> _itemResource;
    Ref<InterstitialsController> _interstitialController;
    bool _adPending = false;
};

void LayOut(OpenPackSceneUI& ui, Ui layout);

} // namespace game
