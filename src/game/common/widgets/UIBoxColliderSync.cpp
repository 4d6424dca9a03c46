/*
 * Lays a collider in the world over a node's rectangle on the screen, by taking two corners
 * through the camera, and moves it only when the result has changed.
 */
#include "game/common/widgets/UIBoxColliderSync.h"

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace game {

void UIBoxColliderSync::SetCollider(BoxCollider& collider, Camera& camera) {
    _collider = collider;
    _camera = camera;
    // Forgets the last rectangle, so that a new collider is placed though the node has not moved.
    _covered = {};
    Sync();
}

void UIBoxColliderSync::Sync() {
    if (!_collider || !_camera)
        return;
    const Rect screen = RectOf(*this).ScreenRect();
    const Rect world{_camera->ScreenToWorld(screen.Min), _camera->ScreenToWorld(screen.Max)};
    // Placing it again would wake all that lies on it.
    if (std::exchange(_covered, world) != world)
        _collider->Node().SetPosition(world.Center()).SetLocalScale(world.Size());
}

} // namespace game
