#include "game/board/geometry/BordersController.h"

#include "engine/base/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "game/board/hud/GamePanel.h"
#include "game/common/hud/UIHolder.h"
#include "game/common/widgets/UIBoxColliderSync.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"

namespace game {
namespace {

/// Screen pixels: a column shorter than this holds no button.
constexpr float MinColumnHeight = 20;
/// World units: far above where anything enters.
constexpr float ColumnTop = 400;
/// Past the screen's edge, as the walls are.
constexpr float ColumnOverhang = 3;
/// As slippery as the walls, so that nothing hangs on a column's side.
constexpr float ColumnFriction = 0.05f;

} // namespace

void BordersController::Init(CoreContainer& core) {
    _camera = core.Camera;
    core.GameManager->UIHolder->GamePanel->UIBoxColliderSync->SetCollider(*_downUICollider, *_camera);
    SetBorders();
}

void BordersController::KeepClearOf(RectTransform& column, bool onLeft) {
    SceneNode& wall = _walls->AddChild(onLeft ? "LeftColumnWall" : "RightColumnWall");
    auto& collider = wall.Add<BoxCollider>();
    collider.SetFriction(ColumnFriction);
    collider.SetEnabled(false);
    _columns.push_back({column, onLeft, collider, {}});
}

// A column that is hidden, as the book and the farm hide them, keeps its wall, so that the pile waits as it lay.
void BordersController::LateUpdate() {
    if (!_camera)
        return;
    const Rect screen{{}, Screen::Size()};
    for (Column& column : _columns) {
        if (!column.Rect || !column.Rect->Node().IsActiveInHierarchy())
            continue;
        const Rect rect = column.Rect->ScreenRect();
        Rect covered;
        if (rect.Height() >= MinColumnHeight) {
            const Vec2 foot = _camera->ScreenToWorld({column.OnLeft ? screen.Min.x : rect.Min.x, rect.Min.y});
            const Vec2 edge = _camera->ScreenToWorld({column.OnLeft ? rect.Max.x : screen.Max.x, rect.Min.y});
            covered = {{std::min(foot.x, edge.x) - ColumnOverhang * (column.OnLeft ? 1.0f : 0.0f), foot.y},
                       {std::max(foot.x, edge.x) + ColumnOverhang * (column.OnLeft ? 0.0f : 1.0f), ColumnTop}};
        }
        // Placing it again would wake all that lies against it.
        if (std::exchange(column.Covered, covered) == covered)
            continue;
        column.Wall->SetEnabled(!covered.IsEmpty());
        if (!covered.IsEmpty())
            column.Wall->Node().SetPosition(covered.Center()).SetLocalScale(covered.Size());
    }
}

Vec2 BordersController::OpenSpan() const {
    Vec2 span{_leftBorder->Position().x + _sideBorderOffset, _rightBorder->Position().x - _sideBorderOffset};
    for (const Column& column : _columns)
        if (!column.Covered.IsEmpty())
            column.OnLeft ? span.x = std::max(span.x, column.Covered.Max.x)
                          : span.y = std::min(span.y, column.Covered.Min.x);
    return span;
}

void BordersController::SetBorders() {
    const float depth = std::abs(_camera->Node().Position().z);
    _leftBorder->SetPosition({_camera->ViewportToWorld({0, 0.5f, depth}).x - _sideBorderOffset, 0});
    _rightBorder->SetPosition({_camera->ViewportToWorld({1, 0.5f, depth}).x + _sideBorderOffset, 0});
}

void BordersController::SetDefaultBackgroundColor() {
    _backgroundSpriteRenderer->SetColor(Color::White());
}

void BordersController::SetEventBackgroundColor() {
    _backgroundSpriteRenderer->SetColor(_eventColor);
}

Vec3 BordersController::GetFieldPositionFromNormalized(float x, float y) const {
    const float height = 2 * _camera->OrthographicSize;
    const float width = height * _camera->Aspect();
    const Vec3 lower = _lowerBorderPosition->Position();
    return {_camera->Node().Position().x + width * (x - 0.5f), lower.y + height * y, lower.z};
}

} // namespace game
