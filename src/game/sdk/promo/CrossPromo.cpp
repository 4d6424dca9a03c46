/*
 * Runs a promo box as a cycle: Show picks cross-promotion or in-play by the remote type, puts it
 * up and starts a timer that calls Show again. The end of a video leads to Show as well, while a
 * cross-promotion is marked as shown. In mediation the next ready line is weighed against the best
 * loaded in-play ad, and the comparison is reported. Both sources are hidden before one is put up,
 * so the new content replaces the old. A separate component measures a rectangle against a minimum
 * derived from a reference screen and logs the verdict.
 */
#include "game/sdk/promo/CrossPromo.h"

#include "engine/base/Screen.h"
#include "engine/json/JsonMapping.h"
#include "engine/ui/Canvas.h"
#include "game/sdk/YebKit.h"
#include "game/sdk/services/YebKitDebug.h"

namespace game {
namespace {

constexpr std::string_view Tag = "[PKPromo]";
constexpr std::string_view ResizerTag = "[PromoBoxResizer]";

/// A remote refresh time in seconds: below 2 it is 1.
int RefreshSeconds(int value) {
    // ChooseAndShow uses 0 for "no refresh", so a remote 0 or negative value must not get through:
    // -5 and 0 give 1, 30 stays 30.
    return value < 2 ? 1 : value;
}

int CrossRefreshSeconds() {
    return RefreshSeconds(YebKit::remoteConfig().ads_settings.cross_refresh_timeout);
}

int InPlayRefreshSeconds() {
    return RefreshSeconds(YebKit::remoteConfig().ads_settings.inplay_refresh_timeout);
}

/// Every canvas scales the logical screen to the display, so the logical screen is its reference.
bool IsOnCanvas(const SceneNode& node) {
    // The walk starts at the node itself, so a canvas on the box counts as well as one on a
    // parent.
    for (const SceneNode* at = &node; at; at = at->Parent())
        if (at->Find<Canvas>())
            return true;
    return false;
}

} // namespace

bool CrossPromo::IsCrossPromoEnabled() {
    // The cast is unchecked: a number outside the enum is kept, counts here as not enabled, and
    // ends in the default case of ChooseAndShow.
    const auto type = static_cast<MediationType>(YebKit::remoteConfig().runtime.inplay_type);
    return type == MediationType::CrossPromo || type == MediationType::Mediation;
}

void CrossPromo::Init() {
    if (IsCrossPromoEnabled())
        CrossPromoService::Instance().Init();
}

void CrossPromo::OnStart() {
    _rootCanvas = Node().FindInParents<Canvas>();
    if (promoRect)
        promoRect->Node().SetActive(false);
}

// The handlers stay for the box's life and do nothing while it is disabled, which is what removing them would do.
void CrossPromo::OnEnable() {
    // Without _listening, each further enabling would add another pair of handlers, and one
    // finished video would call Show several times.
    if (_listening || !videoPlayer || !IsCrossPromoEnabled())
        return;
    _listening = true;
    videoPlayer->OnError.Subscribe(*this, [this](const std::string& message) {
        if (IsActiveAndEnabled() && videoPlayer)
            CrossPromoService::Instance().OnVideoPlayerError(*videoPlayer, message);
    });
    videoPlayer->OnEnded.Subscribe(*this, [this] {
        if (IsActiveAndEnabled())
            OnVideoEnded();
    });
}

void CrossPromo::OnVideoEnded() {
    if (_isCrossPromoShown)
        Show();
}

void CrossPromo::Show() {
    // The end of a video can come here while the timer still waits; stopping it first keeps a
    // single refresh pending.
    _refreshCoroutine.Stop();
    const auto type = static_cast<MediationType>(YebKit::remoteConfig().runtime.inplay_type);
    if (type == MediationType::Disabled) {
        HideContents();
        _isCrossPromoShown = false;
        return;
    }
    // 0 means that nothing was put up: no timer starts, and the cleared flag keeps a video's end
    // from calling Show.
    const int seconds = ChooseAndShow(type);
    if (seconds > 0)
        _refreshCoroutine = Start(*this, Refresh(seconds));
    else
        _isCrossPromoShown = false;
}

Routine CrossPromo::Refresh(int seconds) {
    co_await Seconds(seconds);
    Show();
}

void CrossPromo::Hide() {
    _refreshCoroutine.Stop();
    HideContents();
}

int CrossPromo::ChooseAndShow(MediationType type) {
    switch (type) {
    case MediationType::CrossPromo: return TryCrossPromo(nullptr) ? CrossRefreshSeconds() : 0;
    case MediationType::InPlay: return TryInPlay() ? InPlayRefreshSeconds() : 0;
    case MediationType::Mediation: {
        // Points into the service's own list, or is null when no line is ready. It is handed on as
        // it is, since the service finds it again by its address.
        const CrossPromoResponseLine* line = CrossPromoService::Instance().GetNextReadyLine();
        InPlayService& inPlay = InPlayService::Instance();
        if (!inPlay.IsAvailable())
            return line && TryCrossPromo(line) ? CrossRefreshSeconds() : 0;
        const InPlayRevenueData ad = inPlay.GetBestLoadedInPlayAd();
        // A forced ad wins without a comparison, and so does in-play when there is no line to
        // compare it with.
        if (!line || ad.force)
            return TryInPlay() ? InPlayRefreshSeconds() : 0;
        // An ad without a known revenue cannot be compared, so the line takes the box.
        if (!ad.revenue)
            return TryCrossPromo(line) ? CrossRefreshSeconds() : 0;
        const InPlayMediationWinner winner = InPlayMediationCalculator::ChooseWinner(
            line->cpm.Value, CrossRefreshSeconds(), *ad.revenue, InPlayRefreshSeconds(),
            YebKit::remoteConfig().ads_settings.inplay_coef, ad.force);
        SendComparison(winner, *line, ad);
        if (winner == InPlayMediationWinner::InPlay)
            return TryInPlay() ? InPlayRefreshSeconds() : 0;
        return TryCrossPromo(line) ? CrossRefreshSeconds() : 0;
    }
    default:
        YebKitDebug::LogWarning(fmt::format("{} Unsupported inplay_type: {}", Tag, static_cast<int>(type)));
        return 0;
    }
}

void CrossPromo::SendComparison(InPlayMediationWinner winner, const CrossPromoResponseLine& line,
                                const InPlayRevenueData& ad) {
    // The ad's own info comes first: revenue, cpm and force are added only where it has no such
    // key. The result goes out as text beside the line and the winner.
    Json info = ad.ad_info.value_or(Json(Json::Object()));
    const double revenue = ad.revenue.value_or(0);
    for (const auto& [key, value] :
         {std::pair{"revenue", Json(revenue)},
          std::pair{"cpm", Json(revenue * InPlayMediationCalculator::RevenueToCpmMultiplier)},
          std::pair{"force", Json(ad.force)}})
        if (!info.Find(key))
            info.Set(key, value);
    YebKit::trackEvent("pk_inplay_compare", static_cast<int>(winner), ToJsonText(line), info.Dump());
}

bool CrossPromo::TryCrossPromo(const CrossPromoResponseLine* line) {
    CrossPromoService& service = CrossPromoService::Instance();
    line = line ? line : service.GetNextReadyLine();
    // Both Try methods leave before HideContents when they have nothing to show, so a failed
    // attempt does not clear the box.
    if (!line)
        return false;
    // Must come before the service's Show: it drops the service's references to the box and clears
    // _isCrossPromoShown, which is set again below.
    HideContents();
    if (inPlayImage)
        inPlayImage->Node().SetActive(false);
    if (inPlayText)
        inPlayText->Node().SetActive(false);
    service.Show(promoRect ? Ref<SceneNode>(promoRect->Node()) : Ref<SceneNode>(), promoButton, videoPlayer, line);
    _isCrossPromoShown = true;
    return true;
}

bool CrossPromo::TryInPlay() {
    InPlayService& inPlay = InPlayService::Instance();
    if (!inPlay.IsAvailable())
        return false;
    HideContents();
    if (inPlayImage)
        inPlayImage->Node().SetActive(true);
    if (inPlayText)
        inPlayText->Node().SetActive(true);
    return inPlay.TryShow(promoRect ? &*promoRect : nullptr, inPlayImage ? &*inPlayImage : nullptr,
                          _rootCanvas ? &*_rootCanvas : nullptr);
}

void CrossPromo::HideContents() {
    _isCrossPromoShown = false;
    InPlayService::Instance().Hide(promoRect ? &*promoRect : nullptr);
    CrossPromoService::Instance().Hide();
}

void PromoBoxResizer::Recalculate() {
    const RectTransform* rect = Node().Find<RectTransform>();
    if (!rect) {
        status = "RectTransform not found";
        return;
    }
    if (overrideReferenceResolution) {
        refRes = overrideRes;
        refSource = "override";
    } else if (IsOnCanvas(Node())) {
        refRes = Vec2(Screen::Width, Screen::Height());
        refSource = "CanvasScaler";
    } else {
        refRes = {1440, 2960};
        refSource = "fallback (1440×2960)";
    }
    // The minimum scales with the reference width: 1440 gives 1440 × 140 / 320 = 630, and 1080
    // gives 472.5.
    minPx = refRes.x * MinLogicalSize / BaselineWidth;
    // The quarter pixel absorbs small rounding differences: 630.1 still needs 630, while 472.5
    // needs 473. The measured size gets the same tolerance below, so 629.8 counts as 630.
    const float needed = std::ceil(minPx - 0.25f);
    const Vec2 current = glm::floor(rect->Size() + 0.25f);
    status = fmt::format("Ref {}×{} ({}) | need ≥ {} px | current {}×{} px | {}", refRes.x, refRes.y, refSource, needed,
                         current.x, current.y, current.x < needed || current.y < needed ? "TOO SMALL" : "OK");
    YebKitDebug::Log(fmt::format("{} {}", ResizerTag, status));
}

} // namespace game
