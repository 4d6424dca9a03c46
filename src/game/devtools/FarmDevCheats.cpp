/*
 * Connects a strip of cheat controls to the running game: two buttons grant resources, and a
 * toggle writes the interstitial switch straight into the saved cheat properties. The first
 * enabling subscribes the handlers, and later ones just copy the saved values back into the
 * controls.
 */
#include "game/devtools/FarmDevCheats.h"

#include "engine/ui/Control.h"
#include "game/common/hud/UIHolder.h"
#include "game/core/resources/ItemResourceManager.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/core/save/CoreProperties.h"
#include "game/devtools/DevWindowController.h"

namespace game {

void FarmDevCheats::OnEnable() {
    // The container doubles as the setup flag: a second subscription would make one tap grant 200
    // soft instead of 100.
    if (!_coreContainer)
        SetUp(*CoreContainer::Instance());
    // Set without notifying, or showing the strip would run the handler that stores the value just
    // read.
    _disableInterToggle->SetIsOnWithoutNotify(_devCheatsProperties->IsInterstitialsDisabled);
    _strip->SetActive(_devCheatsProperties->IsDevModeEnabled);
}

void FarmDevCheats::SetUp(CoreContainer& core) {
    _coreContainer = core;
    _itemResourceManager = *core.GameManager->ItemResourceManager;
    _devCheatsProperties = &core.Save().DevCheatsProperties;
    _addSoftButton->OnClick.Subscribe(*this, [this] {
        (*_itemResourceManager)[ItemResourceType::Soft].AddTotalAmount(SoftGrant, CollectableInitiatorType::Cheats);
    });
    _addWaterButton->OnClick.Subscribe(*this, [this] {
        (*_itemResourceManager)[ItemResourceType::Water].AddTotalAmount(WaterGrant, CollectableInitiatorType::Cheats);
    });
    _disableInterToggle->OnValueChanged.Subscribe(
        *this, [this](bool isOn) { _devCheatsProperties->IsInterstitialsDisabled = isOn; });
    core.GameManager->UIHolder->DevWindowController->OnOpenChanged.Subscribe(
        *this, [this](bool open) { _strip->SetActive(open); });
}

} // namespace game
