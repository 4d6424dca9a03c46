#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/sdk/promo/CrossPromoService.h"
#include "game/sdk/promo/InPlayService.h"

namespace game {

/// A box that a scene may place to show a video of another of the publisher's apps, or the native side's in-play ad.
/// The remote "inplay_type" chooses, and in the mediation mode the two are compared by what they earn. After a first
/// Show it shows again on its refresh timer and at the end of each video. Nothing in the game places one.
class CrossPromo final : public Component {
public:
    /// The values of the remote "inplay_type".
    enum class MediationType { CrossPromo = 0, InPlay = 1, Mediation = 2, Disabled = 3 };

    Ref<RectTransform> promoRect;
    /// Shown while in-play is on.
    Ref<Image> inPlayImage;
    Ref<Label> inPlayText;
    Ref<VideoPlayer> videoPlayer;
    Ref<Button> promoButton;

    /// Once the SDK is ready: starts the service when cross-promotion is on.
    static void Init();
    static bool IsCrossPromoEnabled();

    void Show();
    void Hide();

    void OnStart() override;
    void OnEnable() override;

private:
    /// Seconds until the next refresh; 0 for none.
    int ChooseAndShow(MediationType type);
    bool TryCrossPromo(const CrossPromoResponseLine* line);
    bool TryInPlay();
    void HideContents();
    void SendComparison(InPlayMediationWinner winner, const CrossPromoResponseLine& line, const InPlayRevenueData& ad);
    Routine Refresh(int seconds);
    void OnVideoEnded();

    /// Passed to in-play, which has no use for it.
    Ref<Canvas> _rootCanvas;
    RoutineHandle _refreshCoroutine;
    bool _isCrossPromoShown = false;
    bool _listening = false;
};

/// Checks the rectangle of a promo box while it is authored: big enough for the native side's in-play ad.
class PromoBoxResizer final : public Component {
public:
    static constexpr float MinLogicalSize = 140;
    static constexpr float BaselineWidth = 320;

    bool autoResizeOnAdd = true;
    bool increase = true;
    bool overrideReferenceResolution = false;
    Vec2 overrideRes{1440, 2960};
    Vec2 refRes;
    std::string refSource;
    float minPx = 0;
    std::string status;
    bool wasResized = false;

    void Recalculate();
};

} // namespace game
