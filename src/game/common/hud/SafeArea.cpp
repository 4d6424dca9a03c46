/*
 * Insets a rectangle from the screen's edges by the safe area and the banner, then repeats this
 * every few seconds while enabled, since both can change during play.
 */
#include "game/common/hud/SafeArea.h"

#include "engine/base/Screen.h"
#include "engine/ui/RectTransform.h"
#include "game/sdk/YebKit.h"

namespace game {
namespace {

constexpr float RefreshSeconds = 3;

// The lower limit is tested first, so it wins if the two are ever crossed.
float Within(float value, Vec2 limits) {
    return value < limits.x ? limits.x : std::min(value, limits.y);
}

} // namespace

// Fitted at once as well, so that the first frame is not drawn under the notch.
void SafeArea::OnEnable() {
    UpdateRectTransform();
    _refresh = StartRoutine(Refresh());
}

Routine SafeArea::Refresh() {
    while (true) {
        co_await EndOfFrame();
        UpdateRectTransform();
        co_await Seconds(RefreshSeconds);
    }
}

void SafeArea::UpdateRectTransform() {
    if (!IsActiveAndEnabled())
        return;
    RectTransform& rect = RectOf(*this);
    const Rect safe = Screen::SafeArea();
    // Starts from the present offsets, so an axis that is not conformed keeps its own. OffsetMax
    // counts inward as negative, hence the sign here and again when it is written back.
    Vec2 lowerLeft = rect.OffsetMin();
    Vec2 upperRight = -rect.OffsetMax();
    if (IsConformX) {
        lowerLeft.x = safe.Min.x;
        upperRight.x = Screen::Width - safe.Max.x;
    }
    if (IsConformY) {
        upperRight.y = Screen::Height() - safe.Max.y;
        if (Params.AdjustBottomForSafeArea)
            lowerLeft.y = safe.Min.y;
    }
    // The larger of the two, not their sum: a safe inset of 34 and a banner of 50 reserve 50.
    if (Params.AdjustBottomForBanner && UpdateBannerSize)
        lowerLeft.y = std::max(lowerLeft.y, BannerReserve());
    // Only the vertical insets are held to the limits in Params.
    rect.SetOffsets({lowerLeft.x, Within(lowerLeft.y, Params.MinMaxBottomOffset)},
                    {-upperRight.x, -Within(upperRight.y, Params.MinMaxTopOffset)});
}

float SafeArea::BannerReserve() const {
    if (Params.EnableBannerAfterRateUs && !YebKit::IsRateAppPopupShown())
        return 0;
    return Params.DefaultWidthOffset + YebKit::GetBackgroundBannerSize();
}

} // namespace game
