#pragma once

#include "game/common/UiForward.h"
#include "game/common/windows/OverlayWindow.h"
#include "game/core/resources/ItemResourceType.h"

namespace game {

/// Introduces a booster when it unlocks, and gives one for free.
class BoosterInfoPopup final : public OverlayWindow {
public:
    /// One for each booster.
    static std::vector<Ref<BoosterInfoPopup>> PlaceAll(Ui ui);

    explicit BoosterInfoPopup(game::ItemResourceType type) : ItemResourceType(type) {}
    void Init(CoreContainer& core);

    const game::ItemResourceType ItemResourceType;

private:
    void ClickedButton();

    Ref<Button> _buttonNext;
    Ref<CoreContainer> _core;
};

} // namespace game
