/*
 * Moves a copy of a tile's sticker with the pointer and decides on release whether its slot takes
 * it. CreatePlaceSticker fills _carried, Update moves the copy while the pointer is held, and the
 * release leads to Accept or ReturnGhostSticker. An accepted sticker goes through Place to the
 * book and then to RollDown, which keeps an entry in _placements until its label is done. That
 * list lets the reward be paid early, and only once. Init must have set the book before anything
 * is carried.
 */
#include "game/stickerbook/sticking/DragPictureStickersHandler.h"

#include "engine/base/Screen.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "game/board/effects/MergeParticleParams.h"
#include "game/board/visuals/CustomSpriteRenderer.h"
#include "game/board/visuals/RegularStickerVisual.h"
#include "game/common/Haptic.h"
#include "game/common/kit/Theme.h"
#include "game/stickerbook/book/BookOrder.h"
#include "game/stickerbook/book/StickerBookContainerBase.h"
#include "game/stickerbook/camera/CameraController.h"
#include "game/stickerbook/picture/StickerPicture.h"
#include "game/stickerbook/sticking/PlacedStickerUI.h"
#include "game/stickerbook/sticking/StickyLabelController.h"
#include "game/stickerbook/sticking/TweezersController.h"

namespace game {
namespace {

// Logical pixels.
constexpr float MergeDistance = 160;
// Both offsets are added to the pointer, whose y grows upwards, so the copy aims above the finger.
constexpr Vec2 FingerOffsetPx{0, 40};
constexpr Vec2 TweezersOffsetPx{0, 120};
// Seconds.
constexpr float FingerOffsetTransitionDuration = 0.35f;
constexpr float FollowSmoothTimeTweezers = 0.06f;
// In the camera's space: the rise over which a copy grows, and from which a drop counts as a miss.
constexpr float GrowthLift = 0.05f;
// Lower than GrowthLift: a drop already counts as a miss when the copy has gone through 0.03 /
// 0.05, or 60 percent, of its growth.
constexpr float MissLift = 0.03f;

// Speed is zero, so the single particle stays where ReturnGhostSticker puts the system.
ParticleSettings Cross() {
    return {.Sprites = {Sprite::Named("ui/cross")},
            .Colors = {Theme::Red.Face},
            .Bursts = {{1}},
            .Speed = 0,
            .Lifetime = 0.7f,
            .Size = 1.8f,
            .SizeOverLife = {{0, 0.3f}, {0.3f, 1, Ease::OutBack}}};
}

} // namespace

DragPictureStickersHandler& DragPictureStickersHandler::Build(SceneNode& pictureHolder, float spawnDepth) {
    SceneNode& node = pictureHolder.AddChild("DragHandler");
    auto& handler = node.Add<DragPictureStickersHandler>();
    handler._spawnDepth = spawnDepth;
    handler._placeParticleParams = MergeParticleParams::Create(node, BookOrder::Effects);
    // One above the copy's own order, so the tweezers are drawn over the sticker they hold, as is
    // the cross below.
    handler._tweezersController = TweezersController::Build(node.AddChild("Tweezers"), BookOrder::Carried + 1);
    handler._incorrectPastingObject = node.AddChild("Miss").Add<ParticleSystem>(Cross());
    handler._incorrectPastingObject->SortingOrder = BookOrder::Carried + 1;
    return handler;
}

void DragPictureStickersHandler::SetPictureDistance(float distance) {
    // Things look smaller in proportion to their distance, so a copy at depth 2 needs a scale of
    // 0.2 to match a picture at distance 10. The distance must not be zero. A copy that is already
    // carried keeps the end scale it was lifted with.
    _scaleFactor = _spawnDepth / distance;
    // These two are at the copy's depth.
    _tweezersController->Node().SetLocalScale(_scaleFactor);
    _incorrectPastingObject->Node().SetLocalScale(_scaleFactor);
}

void DragPictureStickersHandler::Init(StickerBookContainerBase& book) {
    _stickerBookContainer = book;
    _useTweezers = book.Setup().EnableTweezers;
}

void DragPictureStickersHandler::SetUseTweezers(bool use) {
    _useTweezers = use;
    // IsDragging reads _carried, so CreatePlaceSticker calls this only after it has filled that
    // in.
    if (use && IsDragging())
        _tweezersController->ShowTweezers(*_carried.Copy);
    else
        _tweezersController->HideTweezers();
}

Camera& DragPictureStickersHandler::Eye() const {
    return *_stickerBookContainer->CameraController->Camera;
}

Vec3 DragPictureStickersHandler::AtSpawnDepth(Vec2 screenPoint) const {
    return Eye().ScreenToWorld(Vec3(screenPoint, _spawnDepth));
}

void DragPictureStickersHandler::CreatePlaceSticker(PlacedStickerUI& tile) {
    const StickerPicture& slot = tile.CurrentStickerPicture();
    if (slot.IsCompleted)
        return;
    RegularStickerVisual& visual =
        StickerPicture::CreateVisual(*_stickerBookContainer->StickerBookHolderTransform, slot.Art());
    visual.SetDraggingVisualType();
    visual.GetCustomSpriteRenderer().ShowSprite(slot.Art().Colored, false);
    visual.GetCustomSpriteRenderer().Renderer().SortingOrder = BookOrder::Carried;

    const Vec2 tilePoint = ScreenPointOf(tile);
    // As a child of the camera the copy moves along with it, and its lift can be measured in the
    // camera's space.
    SceneNode& copy = visual.Node().SetPosition(AtSpawnDepth(tilePoint)).SetParent(Eye().Node());
    // The visible height at the copy's depth over the height of the screen. With a half height of
    // 1 and 2000 pixels, one pixel is 0.001 units, so a tile 200 wide spans 0.2, and a sprite
    // whose longer side is 4 starts at scale 0.05 times StartScaleFactor. The 1e-4 below keeps a
    // sprite without size from dividing by zero.
    const float unitsPerPixel = 2 * Eye().HalfHeightAt(_spawnDepth) / Screen::Height();
    const Vec2 size = slot.Art().Colored.Size();
    _carried = {.Tile = tile,
                .Copy = copy,
                .UiScale = StartScaleFactor * RectOf(tile).Width() * unitsPerPixel / std::max({size.x, size.y, 1e-4f}),
                .EndScale = copy.LocalScale().x * _scaleFactor,
                .StartLocalPosY = copy.LocalPosition().y,
                .Grip = Input::PointerPosition() - tilePoint,
                .StartTime = Time::Now()};
    _carried.FitScale();
    // Speed left from the last carry would otherwise throw the new copy off its first smoothed
    // step.
    _followVelocity = {};
    SetUseTweezers(_useTweezers);
}

void DragPictureStickersHandler::Carried::FitScale() const {
    // At the start height the copy has its tile's size, at a lift of 0.025 it is halfway, and at
    // 0.05 it matches the slot. The return flight uses the same rule, so the copy shrinks as it
    // sinks.
    Copy->SetLocalScale(Lerp(UiScale, EndScale, Lift() / GrowthLift));
}

void DragPictureStickersHandler::Update() {
    if (!AllowDrag || !IsDragging())
        return;
    if (Input::PointerHeld())
        return MoveCopy();
    // Taken out of _carried first, so IsDragging is already false while the copy glides or flies
    // home, and another tile can be lifted meanwhile.
    const Carried carried = LetGo();
    // A canceled pointer sends the sticker home even when it is over its slot.
    if (!Input::PointerCanceled() && IsOverOwnSlot(carried))
        Accept(carried);
    else
        ReturnGhostSticker(carried);
}

void DragPictureStickersHandler::MoveCopy() {
    SceneNode& copy = *_carried.Copy;
    const Vec2 finger = Input::PointerPosition();
    if (_useTweezers) {
        copy.SetPosition(SmoothDamp(copy.Position(), AtSpawnDepth(finger + TweezersOffsetPx), _followVelocity,
                                    FollowSmoothTimeTweezers, Time::Delta()));
    } else {
        const bool slides = _stickerBookContainer->Setup().EnableDragStickerFingerOffset;
        const float share =
            slides ? static_cast<float>(Time::Now() - _carried.StartTime) / FingerOffsetTransitionDuration : 0.0f;
        // Starts at minus the grip, so the copy does not jump under the finger. With a grip of
        // {10, -20}, the offset is {-10, 20} at first and {-5, 30} halfway through the transition.
        // Without the sliding the share stays 0 and the grip is kept throughout.
        const Vec3 target = AtSpawnDepth(finger + Lerp(-_carried.Grip, FingerOffsetPx, share));
        copy.SetPosition(FollowSmoothTimeDirect > 0 ? SmoothDamp(copy.Position(), target, _followVelocity,
                                                                 FollowSmoothTimeDirect, Time::Delta())
                                                    : target);
    }
    _carried.FitScale();
}

DragPictureStickersHandler::Carried DragPictureStickersHandler::LetGo() {
    _tweezersController->HideTweezers();
    return std::exchange(_carried, {});
}

bool DragPictureStickersHandler::IsOverOwnSlot(const Carried& carried) const {
    const SceneNode& slot = carried.Tile->CurrentStickerPicture().Node();
    // Measured on the screen, because the copy and the slot lie at different depths. A slot that
    // is not active takes nothing, and neither does a book that is only showing its picture.
    return !_stickerBookContainer->IsShowing() && slot.IsActiveSelf() &&
           glm::distance(Eye().WorldToScreen(slot.Position()), Eye().WorldToScreen(carried.Copy->Position())) <
               MergeDistance;
}

void DragPictureStickersHandler::Accept(const Carried& carried) {
    // Captures the carried data by value: _carried is empty by now, and may belong to another
    // sticker when the glide ends.
    const Action arrive{carried.Tile, [this, carried] {
                            carried.Copy->Destroy();
                            Place(*carried.Tile);
                        }};
    if (!IsFinalMoveSticker)
        return arrive();
    constexpr float GlideSeconds = 0.15f;
    const StickerPicture& slot = carried.Tile->CurrentStickerPicture();
    // Under the slot's own parent, the slot's local position and scale can serve directly as the
    // end of both tweens.
    carried.Copy->SetParent(slot.Node().Parent());
    Tween::Scale(carried.Copy, slot.Art().Scale, GlideSeconds);
    Tween::LocalMove(carried.Copy, slot.Node().LocalPosition(), GlideSeconds).OnComplete(arrive);
}

void DragPictureStickersHandler::ReturnGhostSticker(const Carried& carried) const {
    // A sticker that barely left its tile goes back without cross or haptic.
    if (carried.Lift() >= MissLift) {
        _incorrectPastingObject->Node().SetPosition(carried.Copy->Position());
        _incorrectPastingObject->Play();
        Haptic::Failure();
    }
    const auto home = [carried] {
        carried.Copy->Destroy();
        // The tile may be gone or already placed by the time the copy lands. Only one that still
        // waits gets its idle look back and can be lifted again.
        if (carried.Tile && carried.Tile->IsWaiting())
            carried.Tile->ButtonUp();
    };
    // The copy is a child of the camera, so the tile's point is turned into the camera's space. It
    // is worked out once, at the start of the flight.
    Tween::LocalMove(carried.Copy, Eye().Node().ToLocal(AtSpawnDepth(ScreenPointOf(carried.Tile))), 0.6f)
        .Ease(Ease::OutBack)
        .OnUpdate({carried.Copy, [carried] { carried.FitScale(); }})
        .OnComplete({carried.Copy, home});
}

void DragPictureStickersHandler::DebugMergeSticker(PlacedStickerUI& tile) {
    // A tile that was already placed is left alone, so its slot is not reported to the book twice.
    if (!tile.IsWaiting())
        return;
    if (IsDragging())
        LetGo().Copy->Destroy();
    Place(tile);
}

void DragPictureStickersHandler::Place(PlacedStickerUI& tile) {
    StickerPicture& slot = tile.CurrentStickerPicture();
    // Before the book is told, so whatever asks IsWaiting during StickerPlaced already finds the
    // tile placed.
    tile.ButtonDeactivation();
    if (_stickerBookContainer->StickerPlaced(slot.Index))
        StartRoutine(RollDown(slot));
}

Routine DragPictureStickersHandler::RollDown(Ref<StickerPicture> slot) {
    // A slot that a batch still held back has no look yet.
    if (!slot->Node().IsActiveSelf()) {
        slot->SetStartVisual();
        slot->Node().SetActive(true);
    }
    auto& label = _stickerBookContainer->StickerBookHolderTransform->AddChild("Label").Add<StickyLabelController>();
    label.SetSticker(slot->Art().Colored, slot->StickerVisual().Node(), slot->Art().Flip, BookOrder::Label);
    Haptic::LightTenderImpact();
    slot->StickingAnimation(true);
    // The position is copied, so the effect and the reward do not depend on the slot. A list keeps
    // this iterator valid over the wait while other stickers add and remove their own entries.
    const auto placement = _placements.insert(_placements.end(), {label.Node(), slot->Node().Position()});

    co_await Seconds(StickyLabelController::Duration);
    _placeParticleParams->PlayParticle(placement->Position, false);
    placement->Label->Destroy();
    Pay(*placement);
    _placements.erase(placement);
    // The picture may have been torn down during the wait, so the slot is tested again before it
    // is touched.
    if (slot) {
        slot->SetFinishedVisual();
        slot->StickingAnimation(false);
        slot->PlayCompletedFeedback();
    }
    Haptic::Success();
}

void DragPictureStickersHandler::Pay(Placement& placement) const {
    // The flag is set at the first call, so a sticker paid for early is not paid again when its
    // label finishes. With AfterStickingReward on, nothing is created here.
    if (!std::exchange(placement.Paid, true) && !_stickerBookContainer->Setup().AfterStickingReward)
        _stickerBookContainer->CreateHard(placement.Position);
}

void DragPictureStickersHandler::PayPendingPlacements() {
    for (Placement& placement : _placements)
        Pay(placement);
}

void DragPictureStickersHandler::Exit() {
    if (IsDragging())
        ReturnGhostSticker(LetGo());
    // Paid before the routines stop, since a stopped RollDown never reaches its own Pay. The list
    // is emptied only after that, because a running RollDown holds an iterator into it.
    PayPendingPlacements();
    StopAllRoutines();
    for (const Placement& placement : std::exchange(_placements, {}))
        placement.Label->Destroy();
}

} // namespace game
