#pragma once

#include "game/board/popups/ItemPopup.h"

namespace game {

class LootBox;

/// Starts a loot box's timer, and offers to cut it short for gems or a video.
class LootboxPopup final : public ItemPopup {
public:
    void Init(CoreContainer& core, StickerSelectorController& selectorController);
    void SetupLootBoxInfo(LootBox& box);

    void Open(Action onOpen = {}) override;
    void Close(Action onClose = {}) override;
    void Update() override;

private:
    void ShowOpenButton() const;
    void ShowSkipButtons();
    void OpenLootBox();
    void SkipHard();
    void SkipAd();

    Ref<LootBox> _item;
};

} // namespace game
