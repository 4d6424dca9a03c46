#pragma once

#include "game/common/UiForward.h"
#include "game/core/resources/ItemResourceType.h"

namespace game {

class ItemResource;
class UIHolder;

/// A counter of the header. It follows a resource's shown count and pulses its icon at each change.
class ResourceCounter : public Component {
public:
    /// Where the resource's icons land.
    SceneNode& IconTransform() const;
    /// The shown count, where the energies' icons land.
    SceneNode& TextTransform() const;

protected:
    friend void LayOutCounter(ResourceCounter& counter, Ui ui, const char* name, const char* icon);

    void Follow(CoreContainer& core, ItemResourceType type);
    virtual void UpdateCount(int amount);

    Ref<UIHolder> _uiHolder;
    Ref<ItemResource> _itemResource;
    Ref<Image> _icon;
    Ref<Button> _button;
    Ref<SceneNode> _plusButton;

private:
    Ref<Label> _countText;
    Ref<ClipPlayer> _iconAnimation;
};

/// The coins.
class SoftPanel final : public ResourceCounter {
public:
    void Init(CoreContainer& core);
};

/// The gems. Its plus leads to the shop.
class GemsPanel final : public ResourceCounter {
public:
    void Init(CoreContainer& core);
    /// The plus hides while the shop is open and shows when it closes. A player with no level complete starts
    /// without it.
    void StoreOpen(bool isOpen) const { _plusButton->SetActive(!isOpen); }

private:
    void OpenGetMoreHardPanel() const;
};

void LayOut(SoftPanel& panel, Ui ui);
void LayOut(GemsPanel& panel, Ui ui);

} // namespace game
