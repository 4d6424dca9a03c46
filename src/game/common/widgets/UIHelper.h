#pragma once

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/ui/Pointers.h"
#include "game/Prelude.h"

/// Whether the interface is under the player's fingers, for whatever reads touches by itself.
namespace game::UIHelper {

inline bool IsScreenPositionOverCanvasUI(Vec2 screenPoint) {
    return static_cast<bool>(Pointers::UiAt(screenPoint));
}

inline bool IsPointerOverAnyUI() {
    return std::ranges::any_of(Input::Touches(), [](const auto& touch) { return Pointers::IsOverUi(touch.Id); });
}

/// With no finger down it tests where the pointer last was.
inline bool IsPointerOverCanvasUI() {
    return Input::Touches().empty() ? IsScreenPositionOverCanvasUI(Input::PointerPosition()) : IsPointerOverAnyUI();
}

} // namespace game::UIHelper
