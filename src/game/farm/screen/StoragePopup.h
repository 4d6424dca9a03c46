#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "game/common/UiForward.h"
#include "game/common/windows/OverlayWindow.h"

namespace game {

class FarmController;
class ItemResource;
class ItemResourceManager;

/// A row of the storage: one crop and how many are held.
class UIFarmResourceView final : public Component {
public:
    void Init(CoreContainer& core, FarmController& farm, ItemResource& resource);
    /// Hides the row and lets go of its crop, so that the row is free for another.
    void Unbind();
    Ref<ItemResource> Resource() const { return _resource; }

private:
    friend void LayOut(UIFarmResourceView& view, Ui ui);
    void Show(int count);

    Ref<Image> _icon;
    Ref<Label> _count;
    Ref<ItemResource> _resource;
};

/// The harvested crops.
class StoragePopup final : public OverlayWindow {
public:
    /// Shown, not enforced.
    static constexpr int Capacity = 40;

    void Init(CoreContainer& core, FarmController& farm);
    void Open(Action onOpen = {}) override;
    void Close(Action onClose = {}) override;

private:
    friend void LayOut(StoragePopup& popup, Ui ui);

    void AddRow(ItemResource& resource);
    void AddRows();
    void RowUpdate(ItemResource& resource);
    void ShowCapacity();

    Ref<SceneNode> _rowsContainer;
    Ref<Label> _capacityText;
    std::vector<Ref<UIFarmResourceView>> _rows;
    Ref<CoreContainer> _core;
    Ref<FarmController> _farm;
    Ref<ItemResourceManager> _resources;
    bool _listening = false;
};

} // namespace game
