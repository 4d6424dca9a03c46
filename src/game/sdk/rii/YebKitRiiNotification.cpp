/*
 * Shows a reward notification and a skip notification, each made once from its own template and
 * then reused. A call to show binds the reward to the view, activates a node and starts a routine
 * that hides it again. A further call replaces the routine of the one before.
 */
#include "game/sdk/rii/YebKitRiiNotification.h"

#include "engine/base/Global.h"
#include "engine/scene/Scenes.h"
#include "game/sdk/YebKit.h"
#include "game/sdk/services/YebKitAssets.h"
#include "game/sdk/services/YebKitDebug.h"

namespace game {
namespace {

struct Instances {
    Ref<YebKitRiiNotification> Reward;
    Ref<YebKitRiiNotification> Skip;
};

YebKitRiiNotification& Make(Ref<YebKitRiiNotification>& slot, const Template<YebKitRiiNotification>& from,
                            std::string name) {
    if (slot)
        return *slot;
    if (!from)
        throw std::runtime_error("YebKit RII notification prefab is not configured.");
    // A missing template throws before the slot is filled, so a later call tries again.
    slot = from.Instantiate();
    Scenes::KeepAcrossLoads(slot);
    slot->Node().SetName(std::move(name));
    return *slot;
}

} // namespace

YebKitRiiNotification& YebKitRiiNotification::GetInstance() {
    return Make(Global<Instances>().Reward, YebKitAssets::Instance().RiiNotification, "[YebKitRiiNotification]");
}

YebKitRiiNotification& YebKitRiiNotification::GetSkipInstance() {
    return Make(Global<Instances>().Skip, YebKitAssets::Instance().RiiSkipNotification, "[YebKitRiiSkipNotification]");
}

void YebKitRiiNotification::Show(const std::optional<RCRiiRewardItemDTO>& reward,
                                 const RCRiiUiCustomizationDTO& layout) {
    if (!reward)
        return;
    _rewardType = reward->RewardType();
    try {
        if (dynamicLayoutBuilder && !layout.GetRows().empty())
            dynamicLayoutBuilder->Build(layout, reward, {});
        else if (dynamicLayoutBuilder)
            dynamicLayoutBuilder->BindDefaults(reward, {});
    } catch (const std::exception& error) {
        YebKitDebug::LogError(fmt::format("RII notification UI setup failed: {}", error.what()));
        YebKit::trackEvent("pk_rii_error", "notif_icon", error.what());
        // Nothing has been activated or stopped yet, so a notification from an earlier call still
        // hides at its own time.
        return;
    }
    const Ref<SceneNode> shown = root ? root : Ref<SceneNode>(Node());
    shown->SetActive(true);
    // Shown at 0 s and again at 1.5 s, it hides at 3.5 s; the old routine would have hidden it at
    // 2 s.
    _hideCoroutine.Stop();
    _hideCoroutine = Start(*this, HideLater(shown));
}

Routine YebKitRiiNotification::HideLater(Ref<SceneNode> shown) {
    co_await RealSeconds(DefaultDuration);
    // The node may have gone during the wait.
    if (shown)
        shown->SetActive(false);
}

} // namespace game
