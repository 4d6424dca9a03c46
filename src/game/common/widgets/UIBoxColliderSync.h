#pragma once

#include "engine/scene/SceneNode.h"
#include "game/Prelude.h"

namespace engine {
class BoxCollider;
class Camera;
} // namespace engine

namespace game {

/// Keeps a box collider of unit size over its node's rectangle, so that bodies can rest on a panel.
class UIBoxColliderSync final : public Component {
public:
    /// `camera` shows the world that the collider is in.
    void SetCollider(BoxCollider& collider, Camera& camera);

    void OnStart() override { Sync(); }
    void LateUpdate() override { Sync(); }

private:
    void Sync();

    Ref<BoxCollider> _collider;
    Ref<Camera> _camera;
    Rect _covered;
};

} // namespace game
