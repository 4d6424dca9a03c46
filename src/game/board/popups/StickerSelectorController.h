#pragma once

#include "game/common/UiForward.h"
#include "game/common/windows/OverlayWindow.h"

namespace engine {
class Camera;
} // namespace engine

namespace game {

/// The frame round the board item that a popup is about.
class StickerSelectorController final : public Component {
public:
    void Init(CoreContainer& core);

    /// Follows the target until it is hidden or the target is gone.
    void OpenSelector(SceneNode& targetTransform, float sizeSelector);
    void OpenSelector(Vec3 position, float sizeSelector);
    void HideSelector();
    void ShowSelector() const { _selector->SetActive(true); }
    void CloseSelector() const { _selector->SetActive(false); }
    PopUpState GetPopUpState() const { return _selector->IsActiveSelf() ? PopUpState::Opened : PopUpState::Closed; }
    Vec2 WorldToScreenPoint(Vec3 worldPosition) const;

    void LateUpdate() override;

private:
    friend void LayOut(StickerSelectorController& selector, Ui ui);

    void MoveTo(Vec3 position) const;

    Ref<SceneNode> _selector;
    Ref<SceneNode> _targetTransform;
    Ref<Camera> _camera;
};

} // namespace game
