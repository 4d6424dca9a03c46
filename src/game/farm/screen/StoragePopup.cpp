/*
 * Lists the held crops in rows that are reused rather than destroyed. Each row follows the count
 * of its own crop, while the popup listens for crop changes only when open, to update the total
 * and to add a row for a crop that has none. Opening frees all rows and deals them out again, so
 * changes made while it was closed are picked up.
 */
#include "game/farm/screen/StoragePopup.h"

#include <fmt/format.h>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/common/icons/IconAssetsService.h"
#include "game/common/kit/Kit.h"
#include "game/core/resources/ItemResourceManager.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/farm/FarmController.h"

namespace game {

void UIFarmResourceView::Init(CoreContainer& core, FarmController&, ItemResource& resource) {
    // A reused row may still listen to its former crop; without this, two crops would write to one
    // label.
    Unbind();
    _resource = resource;
    resource.OnVisualCountChanged.Subscribe(*this, &UIFarmResourceView::Show);
    _icon->SetSprite(core.GameManager->IconAssetsService->GetSpriteByType(resource.Type()));
    Show(resource.VisualCount());
}

void UIFarmResourceView::Unbind() {
    if (_resource)
        _resource->OnVisualCountChanged.Unsubscribe(*this, &UIFarmResourceView::Show);
    _resource = {};
    Node().SetActive(false);
}

void UIFarmResourceView::Show(int count) {
    _count->SetText(std::to_string(count));
    // At zero the row hides but stays bound, so it reappears by itself if the same crop comes back
    // before the row is given away.
    Node().SetActive(count > 0);
}

void StoragePopup::Init(CoreContainer& core, FarmController& farm) {
    InitOverlayWindow();
    _core = core;
    _farm = farm;
    _resources = *core.GameManager->ItemResourceManager;
    AddRows();
}

void StoragePopup::AddRows() {
    for (const Ref<ItemResource>& crop : _resources->GetAllFarmResources())
        if (crop->VisualCount() > 0)
            AddRow(*crop);
}

void StoragePopup::AddRow(ItemResource& resource) {
    // A hidden row is up for reuse even if it is still bound to a crop that ran out; its Init lets
    // go of that crop first. A new row is made only when all are visible.
    const auto hidden = std::ranges::find_if(_rows, [](const auto& row) { return !row->Node().IsActiveSelf(); });
    UIFarmResourceView& row =
        hidden != _rows.end() ? **hidden : *_rows.emplace_back(Ui(*_rowsContainer).Place<UIFarmResourceView>());
    row.Node().SetActive(true);
    row.Init(*_core, *_farm, resource);
}

void StoragePopup::ShowCapacity() {
    _capacityText->SetText(fmt::format("Storage: {}/{}", _farm->GetTotalCountResources(), Capacity));
}

void StoragePopup::Open(Action onOpen) {
    OverlayWindow::Open(onOpen);
    ShowCapacity();
    // Guards against a second subscription if Open is called twice without a Close between.
    if (!_listening) {
        _resources->OnVisualFarmItemChanged.Subscribe(*this, &StoragePopup::RowUpdate);
        _listening = true;
    }
    // AddRows does not check which crops already have a row, so the rows must be freed first or
    // crops would show twice.
    for (const Ref<UIFarmResourceView>& row : _rows)
        row->Unbind();
    AddRows();
}

void StoragePopup::RowUpdate(ItemResource& resource) {
    ShowCapacity();
    // Compares types and includes hidden rows, since a row bound at zero shows itself again.
    const bool bound = std::ranges::any_of(
        _rows, [&](const auto& row) { return row->Resource() && row->Resource()->Type() == resource.Type(); });
    if (!bound)
        AddRow(resource);
}

void StoragePopup::Close(Action onClose) {
    OverlayWindow::Close(onClose);
    if (_listening) {
        _resources->OnVisualFarmItemChanged.Unsubscribe(*this, &StoragePopup::RowUpdate);
        _listening = false;
    }
}

} // namespace game
