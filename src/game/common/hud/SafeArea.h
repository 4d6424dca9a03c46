#pragma once

#include "engine/scene/SceneNode.h"
#include "game/Prelude.h"

namespace game {

/// How far safe areas keep from the screen's ends, in logical pixels.
struct SafeAreaParams {
    Vec2 MinMaxTopOffset{0, 10000};
    Vec2 MinMaxBottomOffset{0, 10000};
    /// Added to the banner's height.
    float DefaultWidthOffset = 0;
    bool AdjustBottomForSafeArea = true;
    bool AdjustBottomForBanner = true;
    /// No room is kept for the banner until the player has been asked to rate the game.
    bool EnableBannerAfterRateUs = true;
};

/// Keeps a rectangle that is stretched over the screen clear of the notch and of the advertising banner.
class SafeArea final : public Component {
public:
    void UpdateRectTransform();
    void StopUpdateSafeAreaSize() { _refresh.Stop(); }

    bool IsConformX = false;
    bool IsConformY = true;
    bool UpdateBannerSize = true;
    SafeAreaParams Params;

    void OnEnable() override;
    void OnDisable() override { StopUpdateSafeAreaSize(); }

private:
    Routine Refresh();
    float BannerReserve() const;

    RoutineHandle _refresh;
};

} // namespace game
