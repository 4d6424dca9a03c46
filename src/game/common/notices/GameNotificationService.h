#pragma once

#include <deque>
#include <string_view>

#include "game/common/UiForward.h"

namespace engine {
class Camera;
}

namespace game {

class PopupText;

/// Floats short texts up from points of the screen. Its node covers a canvas.
class GameNotificationService final : public Component {
public:
    void Init(CoreContainer& core);

    void Show(Vec2 screenPosition, std::string_view message);
    void ShowWorld(const Camera& camera, Vec3 worldPosition, std::string_view message);

private:
    PopupText& Create();
    PopupText& Rent();
    void Release(PopupText& text);

    std::deque<Ref<PopupText>> _pool;
};

} // namespace game
