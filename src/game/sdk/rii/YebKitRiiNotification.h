#pragma once

#include "game/sdk/rii/RiiDynamicLayoutBuilder.h"

namespace game {

class Ui;

/// Tells of a reward that came, or of an interstitial that was skipped, for a few seconds of real time.
class YebKitRiiNotification final : public Component {
public:
    static constexpr float DefaultDuration = 2.0f;

    static YebKitRiiNotification& GetInstance();
    static YebKitRiiNotification& GetSkipInstance();

    Ref<SceneNode> root;
    Ref<RiiDynamicLayoutBuilder> dynamicLayoutBuilder;

    /// Again while it shows: it stays for the whole time from then.
    void Show(const std::optional<RCRiiRewardItemDTO>& reward, const RCRiiUiCustomizationDTO& layout);
    PKRiiRewardType LastRewardType() const { return _rewardType; }

private:
    Routine HideLater(Ref<SceneNode> shown);

    RoutineHandle _hideCoroutine;
    PKRiiRewardType _rewardType = PKRiiRewardType::Empty;
};

void LayOutRewardNotification(YebKitRiiNotification& notification, Ui ui);
void LayOutSkipNotification(YebKitRiiNotification& notification, Ui ui);

} // namespace game
