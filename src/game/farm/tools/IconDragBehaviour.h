#pragma once

#include "engine/base/Signal.h"
#include "engine/input/PointerEvent.h"
#include "game/Prelude.h"

namespace engine {
class CanvasGroup;
}

namespace game {

class CoreContainer;
class FarmCameraHolder;
class FarmController;
class TutorialFinger;

/// A tool on the farm's interface that the player sweeps across the field. It works where the icon is, not under the
/// finger, and flies back to its slot when let go.
class IconDragBehaviour : public Component, public PressHandler, public DragHandler {
public:
    static constexpr float ReturnDuration = 0.3f;

    virtual void Init(CoreContainer& core, FarmController& farm);
    /// Ends a drag as letting go does.
    void Cancel();
    void ForceCancelDragAndResetInput() { Cancel(); }

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    void OnEnable() override;
    void OnPause(bool paused) override;
    void OnFocus(bool focused) override;

    bool IsInUse = false;
    /// Set by the scene.
    Ref<game::TutorialFinger> TutorialFinger;
    Ref<engine::CanvasGroup> Group;

    Signal<> OnDragEnd;

protected:
    /// One step of the sweep, at the world point under the icon.
    virtual void Process(Vec3) {}
    virtual void EndDrag();

    Ref<FarmController> _farm;
    Ref<FarmCameraHolder> _cameraHolder;

private:
    Vec3 _startLocalPosition{};
    Vec2 _dragOffset{};
    Ref<SceneNode> _transformParent;
    Ref<SceneNode> _toolsTransformHolder;
    bool _dragging = false;
};

} // namespace game
