#pragma once

#include <optional>

#include "engine/scene/SceneNode.h"
#include "game/Prelude.h"

namespace engine {
class Camera;
struct Touch;
} // namespace engine

namespace game {

class CoreContainer;
class GameManager;

/// Lets the player look around a picture or a field: one finger pans with glide and elastic edges, and two fingers or
/// the wheel zoom about the pointer. It moves its own node, which carries the camera, in its parent's space.
class CameraController final : public Component {
public:
    /// Whether the zoom is the field of view or the orthographic size. Either way, less is closer.
    enum class ZoomMode { Perspective, Orthographic };
    enum class PanPlane { XZ, XY };

    struct ZoomSettings {
        float MaxZoom = 0;
        float MinZoom = 0;
    };

    /// What the scene tunes. A range is (least, most).
    struct Tuning {
        Vec2 XBounds{-10, 10};
        Vec2 ZBounds{-10, 10};
        Vec2 YBounds{-10, 10};
        /// Moves the x range, and the other range of the plane.
        Vec2 BoundsOffset;

        ZoomMode Zoom = ZoomMode::Perspective;
        float MinFovOrSize = 30;
        float MaxFovOrSize = 80;
        /// The power of the pinch's ratio, and the doublings for one step of the wheel.
        float PinchSensitivity = 1;
        float WheelSensitivity = 0.12f;
        /// How far past its range the zoom may be pulled, as a share of the range.
        float ZoomOvershootPct = 0.08f;
        /// Per second.
        float ZoomReturnRate = 12;
        float ZoomSnapThreshold = 0.001f;
        /// The plane whose point under the pointer stays put while zooming; through the origin without a node.
        Ref<SceneNode> FocusPlane;
        Vec3 FocusPlaneNormal{0, 1, 0};

        PanPlane Plane = PanPlane::XZ;
        /// Multiplies a drag as measured at NearClipPlane. With a perspective camera, the distance to the picture over
        /// that depth keeps the picture under the finger; with an orthographic one, 1 does.
        float PanSpeed = 0.005f;
        float NearClipPlane = 1;
        /// Trails behind, at this rate per second.
        bool SmoothPan = false;
        float SmoothPanValue = 1;

        /// The share by which a step beyond a bound is pulled back, and the overshoot that halves a step.
        float BoundElasticity = 0.35f;
        float BoundMaxOvershoot = 1;
        /// Per second.
        float BoundReturnSpeed = 8;

        bool InertiaEnabled = true;
        /// Multiplies the last speed of a pan.
        float InertiaStrength = 3;
        /// Per second; then units a second.
        float InertiaDecay = 1.5f;
        float InertiaMaxSpeed = 10;
        float InertiaStopEps = 0.005f;
    };

    /// Nothing moves before this.
    void Init(CoreContainer& coreContainer);

    // These three also put the camera inside the bounds at once.
    void SetCameraBounds(Vec2 xBounds, Vec2 zBounds);
    void SetCameraBoundsXY(Vec2 xBounds, Vec2 yBounds);
    void SetCameraBoundsOffset(Vec2 boundsOffset);

    void SetZoomSettings(ZoomSettings settings);
    void SetFovImmediate(float zoomValue, bool clamp);
    float MaxZoom() const { return Settings.MaxFovOrSize; }
    float MinZoom() const { return Settings.MinFovOrSize; }
    bool ZoomClampEnabled() const { return CanMove; }

    /// While false, input is ignored and the zoom stays where others put it. The position still keeps to its bounds.
    bool CanMove = true;
    Ref<engine::Camera> Camera;
    /// Moves even while the open book is being worked.
    bool IgnoreSticking = false;
    bool DoNotMoveOverUI = false;
    Tuning Settings;

    void Update() override;

private:
    struct Pinch {
        float StartDistance;
        float StartZoom;
        Vec2 Midpoint;
    };

    bool IsInputBlocked() const;
    void HandleTouchInput();
    void HandlePan(const Touch& touch);
    void HandlePinch(const Touch& first, const Touch& second);
    void HandleScrollZoom();
    void StartPan(Vec2 point);
    void EndPan();
    void StopGlide();

    int SecondAxis() const { return Settings.Plane == PanPlane::XY ? 1 : 2; }
    Vec3 InsideBounds(Vec3 position, int secondAxis) const;
    void SetLocalPosition(Vec3 position);
    /// The position after a step that the bounds resist.
    Vec3 SoftlyMoved(Vec3 step) const;
    void PanCamera(Vec2 screenDelta);
    void SeedInertiaFromLastDelta();
    void ApplyInertia(float seconds);
    void SoftReturnInsideBounds();

    float Zoom() const;
    void SetZoom(float zoom) const;
    float WithinZoomRange(float zoom, float overshootShare = 0) const;
    std::optional<Vec3> ScreenToPlane(Vec2 screen) const;
    void ApplyZoomKeepingPivot(float newZoom);
    void SettleZoom();

    Ref<GameManager> _gameManager;
    std::optional<Vec2> _lastPanPosition; // Set while panning.
    std::optional<Pinch> _pinch;
    std::optional<Vec2> _zoomPivotScreen;
    float _targetZoom = 0;
    bool _zoomInputThisFrame = false;
    Vec3 _lastLocalDeltaMoved;
    double _lastPanTime = 0;
    Vec3 _inertiaVel;
    Vec3 _panVel;
    Vec3 _currentLocalPosition;
};

} // namespace game
