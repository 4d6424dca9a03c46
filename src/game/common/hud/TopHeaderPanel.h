#pragma once

#include "engine/motion/Tween.h"
#include "game/common/UiForward.h"

namespace game {

class UIHolder;

/// The bar of counters at the top of the screen, in its three arrangements.
class TopHeaderPanel final : public Component {
public:
    void OpenDefaultState();
    void OpenFarmState();
    /// Leaves the left to the shop's title.
    void OpenSmallState();

    /// The row of counters, and the farm's experience bar in it.
    Ref<SceneNode> ResourcesPanel;
    Ref<SceneNode> Exp;

private:
    friend void LayOut(TopHeaderPanel& header, Ui ui, UIHolder& holder);

    struct Arrangement {
        bool Home;
        bool Settings;
        bool Experience;
        float Left;
    };

    void Arrange(Arrangement to);
    void AlignCounters(Vec2 alignment) const;

    Ref<RectTransform> _rectTransformPanel;
    Ref<Button> _homeButton;
    Ref<Button> _settingsButton;
    Tween _panelTween;
};

} // namespace game
