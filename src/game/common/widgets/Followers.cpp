/*
 * Updates run every frame to copy a position, lean a node by its sideways movement and pass a fill
 * on to a sprite.
 */
#include "game/common/widgets/Followers.h"

#include "engine/base/Time.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

void FollowUIElementPosition::LateUpdate() {
    if (Target)
        Node().SetPosition(Target->Position());
}

void BagTiltController::Update() {
    const float x = Node().Position().x;
    // Old x minus new x: at the default factor, 4 units to the right aim at -20 degrees, and 10
    // are held at -30.
    const float target = std::clamp((std::exchange(_lastX, x) - x) * TiltFactor, -MaxTiltAngle, MaxTiltAngle);
    _currentAngle = Lerp(_currentAngle, target, Time::Delta() * SmoothSpeed);
    Node().SetAngle(_currentAngle);
}

void RadialFill::Update() {
    Node().Get<SpriteRenderer>().Fill = {FillMethod::Radial, Clamp01(Fill), FillOrigin::Top, Clockwise};
}

} // namespace game
