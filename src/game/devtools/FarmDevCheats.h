#pragma once

#include "game/common/UiForward.h"
#include "game/core/resources/CollectableInitiatorId.h"

namespace game {

struct DevCheatsProperties;
class ItemResourceManager;

/// A strip of quick cheats on the farm screen, shown while the developer window is open.
class FarmDevCheats final : public Component {
public:
    static constexpr int SoftGrant = 100;
    static constexpr int WaterGrant = 50;

    /// The farm screen's first showing sets it up; each showing reads the interstitial switch again.
    void OnEnable() override;

    Ref<Button> _addSoftButton;
    Ref<Button> _addWaterButton;
    Ref<Toggle> _disableInterToggle;
    /// What is shown, apart from the component, which has to hear the developer window open.
    Ref<SceneNode> _strip;

private:
    void SetUp(CoreContainer& core);

    Ref<CoreContainer> _coreContainer;
    Ref<ItemResourceManager> _itemResourceManager;
    DevCheatsProperties* _devCheatsProperties = nullptr;
};

} // namespace game
