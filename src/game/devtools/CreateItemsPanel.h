#pragma once

#include <span>
#include <string_view>

#include "game/board/items/ItemType.h"
#include "game/common/UiForward.h"
#include "game/common/windows/OverlayWindow.h"

namespace game {

class ItemManager;

/// The developer's shelf of board items: a tap puts one on the board.
class CreateItemsPanel final : public OverlayWindow {
public:
    struct Entry {
        std::string_view Label;
        std::string_view Icon;
        ItemType Type;
        /// The step of a resource sticker.
        int VisualIndex = 0;
        bool IsBubble = false;
    };

    static std::span<const Entry> Entries();

    void Init(CoreContainer& core);
    void Spawn(const Entry& entry) const;

private:
    friend void LayOut(CreateItemsPanel& panel, Ui ui);

    /// One for each entry, in the same order.
    std::vector<Ref<Button>> _buttons;
    Ref<ItemManager> _itemManager;
};

} // namespace game
