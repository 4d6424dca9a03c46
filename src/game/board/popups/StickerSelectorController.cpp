/*
 * Puts a pulsing frame on the screen over a point of the board, and moves it along in LateUpdate
 * while a target node is set. Init has to come first, since placing the frame goes through the
 * camera stored there.
 */
#include "game/board/popups/StickerSelectorController.h"

#include "engine/render/Camera.h"
#include "game/board/visuals/BaseStickerVisual.h"
#include "game/common/kit/Kit.h"
#include "game/core/roots/CoreContainer.h"

namespace game {

void StickerSelectorController::Init(CoreContainer& core) {
    _camera = core.Camera;
}

void StickerSelectorController::OpenSelector(SceneNode& targetTransform, float sizeSelector) {
    // This call goes first because the other overload clears _targetTransform. With the target set
    // before it, the frame would open in the right place but not follow.
    OpenSelector(targetTransform.Position(), sizeSelector);
    _targetTransform = targetTransform;
}

void StickerSelectorController::OpenSelector(Vec3 position, float sizeSelector) {
    _targetTransform = nullptr;
    _selector->SetLocalScale(StickerSize() * sizeSelector);
    MoveTo(position);
    ShowSelector();
}

void StickerSelectorController::HideSelector() {
    _targetTransform = nullptr;
    CloseSelector();
}

Vec2 StickerSelectorController::WorldToScreenPoint(Vec3 worldPosition) const {
    return _camera->WorldToScreen(worldPosition);
}

void StickerSelectorController::MoveTo(Vec3 position) const {
    constexpr Vec3 OffsetSelector{0, 0, -2};
    _selector->SetPosition(WorldToScreenPoint(position + OffsetSelector));
}

void StickerSelectorController::LateUpdate() {
    if (_targetTransform)
        MoveTo(_targetTransform->Position());
}

void LayOut(StickerSelectorController& selector, Ui ui) {
    using namespace kit;
    constexpr float Size = 240;
    Element frame = Animated(Motif::Pulse, Vec2(Size), Picture("board/selector").Size(Size));
    // The binding is on the outer stack, so the scale and position set from code stay apart from
    // the animated node inside.
    ui.Become(Stack(Stack(frame).Size(Size).Hidden().Bind(selector._selector)).Stretch());
}

} // namespace game
