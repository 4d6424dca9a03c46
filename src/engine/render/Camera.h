#pragma once

#include <cstdint>
#include <optional>

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// A half-line.
struct Ray {
    Vec3 Origin;
    /// Of unit length.
    Vec3 Direction;

    Vec3 At(float distance) const { return Origin + Direction * distance; }
    /// Where it meets a plane; none when it runs along it or away from it.
    std::optional<Vec3> Hit(Vec3 pointOnPlane, Vec3 normal = {0, 0, 1}) const;
};

/// Looks along its node's +z and fills the whole screen. The node's scale is ignored.
/// Screen points are logical pixels from the bottom left and viewport points run from 0 to 1; the z of either is the
/// distance in front of the camera.
class Camera final : public Component {
public:
    /// The active camera marked IsMain, else the active one that draws first; empty when there is none.
    static Ref<Camera> Main();

    bool IsMain = false;
    bool Orthographic = true;
    /// Half the height that an orthographic camera sees, in world units.
    float OrthographicSize = 5;
    /// Vertical, in degrees.
    float FieldOfView = 60;
    /// A drawable whose node is nearer or farther than these is not drawn.
    float NearClip = 0.01f;
    float FarClip = 1000;
    /// A camera of greater depth draws later.
    float Depth = 0;
    /// A bit for each node layer that it draws.
    std::uint32_t CullingMask = ~0u;
    /// Covers what earlier cameras drew.
    std::optional<Color> Background;

    /// Width over height.
    float Aspect() const;
    /// Half the height that it sees at a distance, in world units.
    float HalfHeightAt(float distance) const;

    Vec3 WorldToScreen(Point world) const;
    Vec3 ScreenToWorld(Point screen) const;
    Vec3 WorldToViewport(Point world) const;
    Vec3 ViewportToWorld(Point viewport) const;
    Vec3 ScreenToViewport(Point screen) const;
    Vec3 ViewportToScreen(Point viewport) const;
    /// Starts in the camera's own plane.
    Ray ScreenPointToRay(Point screen) const;

    /// Gives (x w, y w, distance, w) for the screen point (x, y).
    Mat4 WorldToScreenMatrix() const;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
