/*
 * Places a native in-play advertisement over a promo box and decides whether it or a
 * cross-promotion line earns more there. TryShow turns the box's screen rectangle into whole
 * points counted from the top left and hands them to PKBridgeManager; Show does the same and drops
 * the result. Showing needs both a unit id in the remote configuration and a ready bridge, while
 * Hide and the revenue query go to the bridge without that check. ChooseWinner works only on the
 * numbers passed to it.
 */
#include "game/sdk/promo/InPlayService.h"

#include "engine/base/Global.h"
#include "engine/base/Screen.h"
#include "engine/ui/RectTransform.h"
#include "game/sdk/YebKit.h"
#include "game/sdk/bridge/PKBridgeManager.h"
#include "game/sdk/services/PKUtils.h"
#include "game/sdk/services/YebKitDebug.h"

namespace game {
namespace {

// Floor for the divisor in TryShow, so that a screen scale of zero cannot divide by zero.
constexpr float SmallestDensity = 0.0001f;

/// Halves go to the even neighbour.
float WholePoints(float value) {
    // Follows the current rounding mode; in the default one 2.5 gives 2 and 3.5 gives 4.
    return std::nearbyint(value);
}

} // namespace

// A field that is absent or of another type keeps its default without costing the others. Text
// that cannot be parsed, or is not an object, gives the empty record.
InPlayRevenueData InPlayRevenueData::Parse(std::string_view json) {
    try {
        const Json answer = Json::Parse(json);
        InPlayRevenueData data;
        if (!answer.IsObject())
            return data;
        if (const Json* revenue = answer.Find("revenue"); revenue && revenue->IsNumber())
            data.revenue = revenue->AsDouble();
        if (const Json* force = answer.Find("force"); force && force->IsBool())
            data.force = force->AsBool();
        if (const Json* info = answer.Find("ad_info"); info && info->IsObject())
            data.ad_info = *info;
        return data;
    } catch (const JsonError&) {
        return {};
    }
}

InPlayService& InPlayService::Instance() {
    return Global<InPlayService>();
}

bool InPlayService::IsInPlay() const {
    return !YebKit::remoteConfig().ads_settings.inplay_id.empty();
}

bool InPlayService::IsAvailable() const {
    return IsInPlay() && PKBridgeManager::IsInPlayAvailable();
}

bool InPlayService::TryShow(const RectTransform* promoRect, Image* /*inPlayImage*/, Canvas* /*canvas*/) {
    if (!IsAvailable()) {
        YebKitDebug::LogWarning("[InPlayService][ShowInPlay] InPlay not available.");
        return false;
    }
    if (!promoRect) {
        PKUtils::HandleError("[InPlayService][RuntimeShow] inPlayBox is null.");
        return false;
    }
    // The screen's y runs up, and the native side counts from the top.
    const Rect box = promoRect->ScreenRect();
    // On a screen 2000 high, a box whose upper edge is at y 1900 starts 100 from the top.
    const Vec2 topLeft{box.Min.x, Screen::Height() - box.Max.y};
    const Vec2 size = box.Size();
    // The bridge gets the centre of the box, not its corner. At density 2 a centre of 205 pixels
    // becomes 102.5 and is sent as 102.
    const Vec2 centre = topLeft + size / 2.0f;
    const float density = std::max(PKBridgeManager::GetScreenScale(), SmallestDensity);
    const float posX = WholePoints(centre.x / density);
    const float posY = std::abs(WholePoints(centre.y / density));
    const float width = WholePoints(size.x / density);
    const float height = WholePoints(size.y / density);
    YebKitDebug::Log(fmt::format("[InPlayService] ShowInPlay called with: posX={}, posY={}, width={}, height={}", posX,
                                 posY, width, height));
    return PKBridgeManager::ShowInPlay(posX, posY, width, height);
}

void InPlayService::Show(const RectTransform* promoRect, Image* inPlayImage, Canvas* canvas) {
    TryShow(promoRect, inPlayImage, canvas);
}

void InPlayService::Hide(const RectTransform* /*promoRect*/) {
    PKBridgeManager::HideInPlay();
}

InPlayRevenueData InPlayService::GetBestLoadedInPlayAd() const {
    return InPlayRevenueData::Parse(PKBridgeManager::GetBestLoadedInPlayAd());
}

InPlayMediationWinner InPlayMediationCalculator::ChooseWinner(double crossCpm, int crossRefreshTimeout,
                                                              double inPlayRevenue, int inPlayRefreshTimeout,
                                                              double inPlayCoef, bool force) {
    if (force)
        return InPlayMediationWinner::InPlay;
    // A revenue of 0.002 gives 200, or 10 per second over 20 seconds. A line with a cost of 150
    // over 30 seconds gives 5, so the ratio is 2 and in-play wins with a coefficient of 2 or less.
    const double inPlayRate = inPlayRevenue * RevenueToCpmMultiplier / std::max(inPlayRefreshTimeout, 1);
    if (inPlayRate <= 0)
        return InPlayMediationWinner::CrossPromo;
    const double crossRate = crossCpm / std::max(crossRefreshTimeout, 1);
    // Also keeps the division below from a zero divisor.
    if (crossRate <= 0)
        return InPlayMediationWinner::InPlay;
    return inPlayRate / crossRate >= inPlayCoef ? InPlayMediationWinner::InPlay : InPlayMediationWinner::CrossPromo;
}

} // namespace game
