/*
 * Converts points between world, viewport and screen, and enters active cameras in the draw order.
 * The point conversions meet in viewport space, where HalfHeightAt supplies the scale for both
 * kinds of projection.
 */
#include "engine/render/Camera.h"

#include "engine/base/Screen.h"
#include "engine/render/DrawOrder.h"
#include "engine/scene/SceneNode.h"

namespace engine {

std::optional<Vec3> Ray::Hit(Vec3 pointOnPlane, Vec3 normal) const {
    const float approach = glm::dot(Direction, normal);
    if (std::abs(approach) < 1e-6f)
        return std::nullopt;
    const float distance = glm::dot(pointOnPlane - Origin, normal) / approach;
    // An origin on the plane itself counts as a hit, at distance 0.
    return distance >= 0 ? std::optional(At(distance)) : std::nullopt;
}

Ref<Camera> Camera::Main() {
    const auto cameras = DrawOrder::Get().Cameras();
    const auto main = std::ranges::find_if(cameras, &Camera::IsMain);
    if (main != cameras.end())
        return *main;
    return cameras.empty() ? nullptr : cameras.front();
}

float Camera::Aspect() const {
    return Screen::Width / Screen::Height();
}

float Camera::HalfHeightAt(float distance) const {
    // With a field of view of 60, a distance of 10 gives about 5.77; an orthographic camera
    // ignores the distance.
    return Orthographic ? OrthographicSize : distance * std::tan(Radians(FieldOfView) / 2);
}

Vec3 Camera::WorldToViewport(Point world) const {
    const Vec3 seen = glm::conjugate(Node().Rotation()) * (Vec3(world) - Node().Position());
    const float height = 2 * HalfHeightAt(seen.z);
    // A perspective camera sees no height in its own plane, so the centre is returned in place of
    // a division by zero. Behind it the height is negative and the result is mirrored, so check z.
    if (height == 0)
        return {0.5f, 0.5f, seen.z};
    return {0.5f + Vec2(seen) / Vec2(height * Aspect(), height), seen.z};
}

Vec3 Camera::ViewportToWorld(Point viewport) const {
    const float height = 2 * HalfHeightAt(viewport.z);
    const Vec3 seen((viewport.x - 0.5f) * height * Aspect(), (viewport.y - 0.5f) * height, viewport.z);
    return Node().Position() + Node().Rotation() * seen;
}

Vec3 Camera::ScreenToViewport(Point screen) const {
    return Vec3(screen) / Vec3(Screen::Size(), 1);
}

Vec3 Camera::ViewportToScreen(Point viewport) const {
    return Vec3(viewport) * Vec3(Screen::Size(), 1);
}

Vec3 Camera::WorldToScreen(Point world) const {
    return ViewportToScreen(WorldToViewport(world));
}

Vec3 Camera::ScreenToWorld(Point screen) const {
    return ViewportToWorld(ScreenToViewport(screen));
}

Ray Camera::ScreenPointToRay(Point screen) const {
    // At distance 0 a perspective camera gives its own position, so its rays fan out; an
    // orthographic one gives a different origin for each point, and parallel rays.
    const Vec3 origin = ScreenToWorld({screen.x, screen.y, 0});
    return {origin, Normalized(ScreenToWorld({screen.x, screen.y, 1}) - origin)};
}

Mat4 Camera::WorldToScreenMatrix() const {
    const Quat unturn = glm::conjugate(Node().Rotation());
    Mat4 view = glm::mat4_cast(unturn);
    // The turn is undone first, so the offset has to be turned as well.
    view[3] = Vec4(unturn * -Node().Position(), 1);

    const Vec2 centre = Screen::Size() / 2.0f;
    Mat4 projection(1);
    // Pixels per world unit at distance 1: a screen 800 high and a half height of 5 give 400 / 5 =
    // 80.
    projection[0].x = projection[1].y = centre.y / HalfHeightAt(1);
    // In perspective w becomes the distance, and the centre is multiplied by it so that it
    // survives the division by w. Orthographic keeps w at 1.
    projection[2] = Orthographic ? Vec4(0, 0, 1, 0) : Vec4(centre, 1, 1);
    projection[3] = Orthographic ? Vec4(centre, 0, 1) : Vec4(0);
    return projection * view;
}

void Camera::OnEnable() {
    DrawOrder::Get()._cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(DrawOrder::Get()._cameras, this);
    // An entry left under this pointer could be picked up by a later camera at the same address.
    DrawOrder::Get()._lastSorts.erase(this);
}

} // namespace engine
