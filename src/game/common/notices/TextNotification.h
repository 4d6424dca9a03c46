#pragma once

#include <string>

#include "game/common/UiForward.h"

namespace game {

/// Shows why something was refused, for a second. What comes meanwhile is dropped.
class TextNotification final : public Component {
public:
    void ActivateTextNotification(std::string text);
    bool IsActive() const { return Node().IsActiveSelf(); }

private:
    friend void LayOut(TextNotification& notice, Ui ui);

    Ref<Label> _text;
};

} // namespace game
