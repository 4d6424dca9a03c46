/*
 * Keeps the header's counters in step with their resources and opens the matching way to get more.
 * A panel's Init calls Follow first, which stores the UI holder and the resource that the rest
 * relies on; later changes arrive through UpdateCount. The coin and gem panels also hide their
 * plus while the popup or shop that they lead to is open.
 */
#include "game/core/counters/ResourceCounter.h"

#include "engine/motion/ClipPlayer.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/board/levels/LevelsProvider.h"
#include "game/common/hud/UIHolder.h"
#include "game/common/windows/PopupManager.h"
#include "game/core/getmore/SupplyPopups.h"
#include "game/core/resources/ItemResourceManager.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/shop/window/StoreWindow.h"

namespace game {

SceneNode& ResourceCounter::IconTransform() const {
    return _icon->Node();
}

SceneNode& ResourceCounter::TextTransform() const {
    return _countText->Node();
}

// Subscribing reports later changes, so the current count is pushed once by hand. That call is
// virtual: whatever an override of UpdateCount needs must exist before Follow is called.
void ResourceCounter::Follow(CoreContainer& core, ItemResourceType type) {
    _uiHolder = core.GameManager->UIHolder;
    _itemResource = (*core.GameManager->ItemResourceManager)[type];
    _itemResource->OnVisualCountChanged.Subscribe(*this, &ResourceCounter::UpdateCount);
    UpdateCount(_itemResource->VisualCount());
}

void ResourceCounter::UpdateCount(int amount) {
    _countText->SetText(std::to_string(amount));
    _iconAnimation->Play();
}

void SoftPanel::Init(CoreContainer& core) {
    Follow(core, ItemResourceType::Soft);
    const Ref<GetMoreSoftPopup> popup = _uiHolder->PopupManager->GetMoreSoftPopup;
    _button->OnClick.Subscribe(*this, [this, popup] {
        // The plus hides in the callback given to Open, and the Closing subscription below brings
        // it back.
        popup->Open({*this, [this] { _plusButton->SetActive(false); }});
    });
    popup->Closing.Subscribe(*this, [this] { _plusButton->SetActive(true); });
}

void GemsPanel::Init(CoreContainer& core) {
    Follow(core, ItemResourceType::Hard);
    _button->OnClick.Subscribe(*this, &GemsPanel::OpenGetMoreHardPanel);
    const Ref<StoreWindow> store = _uiHolder->WindowsStore;
    store->Opening.Subscribe(*this, [this] { StoreOpen(true); });
    store->Closing.Subscribe(*this, [this] { StoreOpen(false); });
    // Sets the starting state alone; the next time the shop closes, StoreOpen shows the plus
    // whatever the number of levels.
    _plusButton->SetActive(core.GameManager->LevelsProvider->CompletedUniqLevelsCount() > 0);
}

void GemsPanel::OpenGetMoreHardPanel() const {
    // Hiding the plus does not lock the button, so a tap must be ignored here while the plus is
    // away.
    if (_plusButton->IsActiveSelf())
        _uiHolder->WindowsStore->Show(StoreWindow::Anchor::Hard, CollectableInitiatorType::GemsPanel, 1);
}

} // namespace game
