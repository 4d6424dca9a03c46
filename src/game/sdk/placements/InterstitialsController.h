#pragma once

#include <string>

#include "engine/base/Callback.h"
#include "engine/scene/SceneNode.h"
#include "game/Prelude.h"
#include "game/sdk/placements/AdPlaceIds.h"

namespace game {

class AdBreakPanel;
class CoreContainer;

/// The game's one way to advertising: it paces the interstitials and carries every rewarded video.
class InterstitialsController final : public Component {
public:
    /// Set before a restart to have the next game scene try the completed book's interstitial.
    static bool& ShowCompleteStickerBookAdAfterReload();

    void Init(CoreContainer& core);

    /// True when the countdown to an ad has begun.
    bool ShowAvailableInterstitial(const std::string& placeId);
    void StartPlay() { ShowAvailableInterstitial(AdPlaceIds::StartPlayPlaceId); }
    void MergeSticker() { ShowAvailableInterstitial(AdPlaceIds::MergeStickerPlaceId); }
    void ShowStickerBook() { ShowAvailableInterstitial(AdPlaceIds::ShowStickerBookPlaceId); }
    bool CompletedStickerBook() { return ShowAvailableInterstitial(AdPlaceIds::CompletedStickerBookPlaceId); }

    /// Answers exactly once whether the reward was earned: at once when no video can start.
    void ShowAvailableRewarded(const std::string& placeId, Callback<bool> callback) const;

    /// Those that have closed in this scene.
    int InterstitialShownCount() const { return _interstitialShownCount; }

private:
    Routine ShowAfterCountdown(std::string placeId);
    Routine ShowRegularly();
    void OnInterstitialClosed();
    void OfferNoAds();

    Ref<CoreContainer> _coreContainer;
    Ref<AdBreakPanel> _adBreakPanel;
    int _interstitialShownCount = 0;
    int _noAdsShownCount = 0;
    /// Seconds.
    int _interstitialCountdown = 0;
    bool _isShowingAdsBreak = false;
    bool _enableAdBreakUI = false;
};

} // namespace game
