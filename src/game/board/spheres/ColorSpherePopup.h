#pragma once

#include "game/board/popups/ItemPopup.h"

namespace game {

class ColorSphere;

/// Explains a colour sphere, and uses it.
class ColorSpherePopup final : public ItemPopup {
public:
    void Init(CoreContainer& core, StickerSelectorController& selectorController);
    void SetupColorSphere(ColorSphere& sphere);

private:
    void FreeCollect();
    void OnSphereBurst(ColorSphere& sphere);

    Ref<ColorSphere> _item;
};

} // namespace game
