#pragma once

#include <optional>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace engine {
class Camera;
}

namespace game {

class CameraController;
class CoreContainer;
class FarmController;

/// The farm's camera: turns screen points into points of the ground and back, and holds the view still while a plant
/// or a tool is carried.
class FarmCameraHolder final : public Component {
public:
    void Init(CoreContainer& core, FarmController& farm);

    /// Where the ray through a screen point meets the ground, the plane z = 0; none when it never does.
    std::optional<Vec2> ScreenToGround(Vec2 screen) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;

    void Update() override;

    Ref<engine::Camera> Camera;
    Ref<game::CameraController> CameraController;
    bool PlantPicked = false;

private:
    Ref<FarmController> _farm;
};

} // namespace game
