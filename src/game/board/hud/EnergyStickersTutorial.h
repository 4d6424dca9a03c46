#pragma once

#include <vector>

#include "game/common/UiForward.h"

namespace game {

class Sticker;
class TutorialGameFinger;

/// Halfway through the second level, once, hands out two energy stickers and shows how to merge and collect them.
class EnergyStickersTutorial final : public Component {
public:
    /// The values of the saved stage.
    enum Stage { NotStarted, Merging, Collecting, Finished };

    void Init(CoreContainer& core) { _core = core; }
    /// Called after each merge until it has started.
    void CreateEnergyStickers();
    /// The player has opened a sticker's popup.
    void OnStickerSelected(Sticker& sticker);

private:
    int& SavedStage() const;
    TutorialGameFinger& Finger() const;
    void OnStickerDeactivated(Sticker& sticker);
    void Finish();

    Ref<CoreContainer> _core;
    std::vector<Ref<Sticker>> _energyStickers;
};

} // namespace game
