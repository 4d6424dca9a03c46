/*
 * Turns the pointer into a world position and finds board objects through their colliders. Both
 * lookups return the parent of the collider's node, so colliders must sit on a child of the
 * object.
 */
#include "game/board/input/BoardPointer.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"

namespace game::BoardPointer {

Vec2 WorldPosition(const Camera& camera) {
    return camera.ScreenToWorld(Input::PointerPosition());
}

SceneNode* ObjectAt(Vec2 point, Physics::LayerMask mask) {
    const auto hits = Physics::OverlapPoint(point, mask);
    return hits.empty() ? nullptr : hits.front()->Node().Parent();
}

SceneNode* ObjectNear(Vec2 point, Physics::LayerMask mask) {
    const auto hits = Physics::OverlapCircle(point, MissClickTestRadius, mask);
    // Measured to the collider's nearest point, not its centre, so a large object is not at a
    // disadvantage.
    const auto distance = [point](const Ref<Collider>& hit) { return glm::distance(hit->ClosestPoint(point), point); };
    return hits.empty() ? nullptr : std::ranges::min(hits, {}, distance)->Node().Parent();
}

} // namespace game::BoardPointer
