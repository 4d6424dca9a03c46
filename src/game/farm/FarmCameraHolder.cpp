/*
 * Converts between screen points and the farm's ground, and on each Update decides whether the
 * camera may move.
 */
#include "game/farm/FarmCameraHolder.h"

#include "engine/render/Camera.h"
#include "game/farm/FarmController.h"
#include "game/farm/tools/MetaDragHandler.h"
#include "game/stickerbook/camera/CameraController.h"

namespace game {

void FarmCameraHolder::Init(CoreContainer& core, FarmController& farm) {
    _farm = farm;
    CameraController->Init(core);
}

std::optional<Vec2> FarmCameraHolder::ScreenToGround(Vec2 screen) const {
    const std::optional<Vec3> hit = Camera->ScreenPointToRay(Vec3(screen, 0)).Hit(Vec3(0));
    return hit ? std::optional<Vec2>(Vec2(*hit)) : std::nullopt;
}

Vec3 FarmCameraHolder::ScreenToWorldPoint(Vec3 screen) const {
    const std::optional<Vec2> ground = ScreenToGround(Vec2(screen));
    // A ray that misses the ground falls back to the camera's own conversion, so callers get a
    // point either way.
    return ground ? Vec3(*ground, 0) : Camera->ScreenToWorld(screen);
}

Vec3 FarmCameraHolder::WorldToScreenPoint(Vec3 world) const {
    return Camera->WorldToScreen(world);
}

void FarmCameraHolder::Update() {
    // A farm or drag handler not yet set counts as no tool in use.
    const bool toolUsed = _farm && _farm->MetaDragHandler && _farm->MetaDragHandler->IsToolUsed();
    CameraController->CanMove = !PlantPicked && !toolUsed;
}

} // namespace game
