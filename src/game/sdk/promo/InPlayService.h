#pragma once

#include <optional>

#include "engine/base/EnumNames.h"
#include "engine/json/Json.h"
#include "game/Prelude.h"

namespace engine {
class Canvas;
class Image;
class RectTransform;
} // namespace engine

namespace game {

/// What the native side says of its best loaded in-play ad.
struct InPlayRevenueData {
    /// Of one showing, in the native side's currency unit.
    std::optional<double> revenue;
    /// The ad must win.
    bool force = false;
    /// Passed on to analytics.
    std::optional<Json> ad_info;

    /// The empty record for an empty or unreadable answer.
    static InPlayRevenueData Parse(std::string_view json);
};

/// The advertisement that the native side draws over a promo box.
class InPlayService {
public:
    static InPlayService& Instance();

    /// Whether the remote configuration names an in-play unit.
    bool IsInPlay() const;
    bool IsAvailable() const;
    /// Over the rectangle, in whole points of the screen; the image and the canvas are not used.
    bool TryShow(const RectTransform* promoRect, Image* inPlayImage, Canvas* canvas);
    void Show(const RectTransform* promoRect, Image* inPlayImage, Canvas* canvas);
    void Hide(const RectTransform* promoRect);
    InPlayRevenueData GetBestLoadedInPlayAd() const;
};

NAMED_ENUM(InPlayMediationWinner, std::int32_t, CrossPromo = 0, InPlay = 1);

/// Compares what a promo box earns per second with either kind of content.
namespace InPlayMediationCalculator {

/// Turns a revenue into the cost per thousand showings of a cross-promotion line.
inline constexpr double RevenueToCpmMultiplier = 100000.0;

/// Refresh times are seconds, at least 1.
InPlayMediationWinner ChooseWinner(double crossCpm, int crossRefreshTimeout, double inPlayRevenue,
                                   int inPlayRefreshTimeout, double inPlayCoef, bool force);

} // namespace InPlayMediationCalculator

} // namespace game
