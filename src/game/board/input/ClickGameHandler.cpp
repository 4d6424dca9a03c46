/*
 * Remembers where a press began and, on release, clicks the object near the finger if it has
 * hardly moved. Update does this each frame, and the stored position doubles as the sign that a
 * press is under way.
 */
#include "game/board/input/ClickGameHandler.h"

#include "engine/ui/Pointers.h"
#include "game/board/BoardLayers.h"
#include "game/board/input/BoardPointer.h"
#include "game/board/items/ILogic.h"
#include "game/core/roots/CoreContainer.h"

namespace game {
namespace {

/// World units that a finger may slide in a tap.
constexpr float ButtonUpMaxDistance = 1;
constexpr auto Clickables = Physics::MaskOf(BoardLayer::Sticker) | Physics::MaskOf(BoardLayer::Item);

} // namespace

void ClickGameHandler::Init(CoreContainer& core) {
    _mainCamera = core.Camera;
}

void ClickGameHandler::Update() {
    if (!_mainCamera)
        return;
    if (ActiveClicking && WorldInput::PointerPressed())
        _mouseDownWorldPos = BoardPointer::WorldPosition(*_mainCamera);
    // Comes before the release check, so that a cancelled touch does not count as a tap.
    if (Input::PointerCanceled())
        _mouseDownWorldPos.reset();
    if (_mouseDownWorldPos && (!ActiveClicking || WorldInput::PointerReleased()))
        ResolveTap(*std::exchange(_mouseDownWorldPos, std::nullopt));
}

void ClickGameHandler::ResolveTap(Vec2 pressedAt) const {
    const Vec2 point = BoardPointer::WorldPosition(*_mainCamera);
    // A slide of (0.6, 0.6) is about 0.85 and still a tap; (0.8, 0.8) is about 1.13 and is
    // dropped.
    if (glm::distance(point, pressedAt) > ButtonUpMaxDistance)
        return;
    const SceneNode* object = BoardPointer::ObjectNear(point, Clickables);
    if (IClickable* clickable = object ? object->Find<IClickable>() : nullptr)
        clickable->OnClick();
}

} // namespace game
