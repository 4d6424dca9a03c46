#pragma once

#include <span>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/PointerEvent.h"

namespace engine {

/// On a camera's node: lets touches that no UI stops reach the handlers on colliders in the plane z = 0.
class WorldRaycaster final : public Component {
public:
    /// A bit for each node layer that can be touched.
    std::uint32_t LayerMask = ~0u;
};

/// Turns touches into pointer events: for the UI front to back, then for the world.
namespace Pointers {

/// The frontmost UI node that would stop a touch at a screen point.
Ref<SceneNode> UiAt(Vec2 screenPoint);

/// Whether the touch with this id is on UI in this frame.
bool IsOverUi(int touchId);
/// Whether the touch with this id came down on UI, which then has it to the end.
bool IsTakenByUi(int touchId);

/// For the frame loop.
void Dispatch();

} // namespace Pointers

/// This frame's input as the world sees it, for code that polls touches for what lies behind the UI: a board, a camera.
/// A touch that came down on UI belongs to the UI until it ends, wherever it goes, so it is left out here.
namespace WorldInput {

/// As Input::Touches, less the UI's.
std::span<const Touch> Touches();
/// As for Input's primary pointer, which the world has only when its press did not land on UI.
bool PointerPressed();
bool PointerHeld();
bool PointerReleased();
bool PointerCanceled();

} // namespace WorldInput
} // namespace engine
