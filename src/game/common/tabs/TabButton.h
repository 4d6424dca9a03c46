#pragma once

#include <string>

#include "game/common/UiForward.h"

namespace game {

/// One of a strip of tabs.
class TabButton final : public Component {
public:
    /// Makes `ui` a tab with that title, for a TabStrip.
    static TabButton& Build(Ui ui, const std::string& title);

    void SetActiveButton(bool state) const;

    Ref<engine::Button> Button;

private:
    Ref<SceneNode> _imageBackground;
    Ref<Label> _text;
};

} // namespace game
