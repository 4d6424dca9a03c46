#pragma once

#include <vector>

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

/// For the frame loop.
void Dispatch();

} // namespace Pointers
} // namespace engine
