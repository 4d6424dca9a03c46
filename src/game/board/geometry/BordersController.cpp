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
/// The rise of a column's roof over its width, toward the screen's edge.
constexpr float RoofSlope = 1.2f;
/// World units past the screen's edge, as the walls are.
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
    auto& collider = wall.Add<PolygonCollider>();
    collider.SetFriction(ColumnFriction);
    collider.SetEnabled(false);
    _columns.push_back({column, onLeft, collider, {}});
}

// A column stands from its foot to its top with a roof that falls toward the middle of the screen, steeply enough that
// whatever lands on it slides off into the open. A column that is hidden, as the book and the farm hide them, keeps its
// wall, so that the pile waits as it lay.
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
            const Vec2 foot = _camera->ScreenToWorld({column.OnLeft ? rect.Max.x : rect.Min.x, rect.Min.y});
            const Vec2 top = _camera->ScreenToWorld({column.OnLeft ? screen.Min.x : screen.Max.x, rect.Max.y});
            const float outer = top.x + (column.OnLeft ? -ColumnOverhang : ColumnOverhang);
            covered = {{std::min(foot.x, outer), foot.y}, {std::max(foot.x, outer), top.y}};
        }
        // Placing it again would wake all that lies against it.
        if (std::exchange(column.Covered, covered) == covered)
            continue;
        column.Wall->SetEnabled(!covered.IsEmpty());
        if (covered.IsEmpty())
            continue;
        const float inner = column.OnLeft ? covered.Max.x : covered.Min.x;
        const float outer = column.OnLeft ? covered.Min.x : covered.Max.x;
        const Vec2 outline[] = {{inner, covered.Min.y},
                                {outer, covered.Min.y},
                                {outer, covered.Max.y + covered.Width() * RoofSlope},
                                {inner, covered.Max.y}};
        column.Wall->SetPoints(outline);
    }
}

Vec3 BordersController::ClearOfColumns(Vec3 point, float clearance) const {
    for (const Column& column : _columns) {
        const Rect& wall = column.Covered;
        if (wall.IsEmpty() || point.y < wall.Min.y - clearance || point.x < wall.Min.x - clearance ||
            point.x > wall.Max.x + clearance)
            continue;
        point.x = column.OnLeft ? wall.Max.x + clearance : wall.Min.x - clearance;
    }
    return point;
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
