#pragma once

#include "game/common/UiForward.h"

namespace game {

class LevelCardView;

/// What the tray holds on the event board. The running event sets the card up and binds the button.
class EventCardPanel final : public Component {
public:
    Ref<game::LevelCardView> LevelCardView;
    Ref<Button> BackButton;
};

void LayOut(EventCardPanel& panel, Ui ui);

} // namespace game
