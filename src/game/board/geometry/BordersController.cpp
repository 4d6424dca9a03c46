#include "game/board/geometry/BordersController.h"

#include "engine/base/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/board/hud/GamePanel.h"
#include "game/board/items/FieldObject.h"
#include "game/board/items/FieldObjectHolder.h"
#include "game/board/items/ItemManager.h"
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
/// World units from the centre of the highest object at rest up to the brim, below which the pile is full: half a
/// sticker and a little more.
constexpr float BrimClearance = 1.8f;
/// World units that each object still falling in, or flying to the pile, will add to its height: between the columns
/// the pile grows by about half a sticker with each.
constexpr float ComingRise = 0.6f;
/// World units a second: slower than this, an object lies on the pile. What falls in from above the screen passes the
/// brim several times as fast.
constexpr float RestingSpeed = 2;
/// Screen pixels by which a wall stands wider than its column is drawn when it is placed, and by which it may stand
/// wider before it is placed again: a timer's tag narrows and widens as it counts, and a button breathes, and moving
/// the wall for each would wake the pile against it every second.
constexpr float DrawnPad = 4;
constexpr float DrawnSlack = 16;

/// Screen pixels that what hangs from the buttons reaches past their column: a tag of two lines below the last one, a
/// timer's clock or a badge beside them.
constexpr float FootReach = 64;
constexpr float SideReach = 40;
/// Screen pixels past a button on every side, beyond which a picture round it is a glow, not a part of it.
constexpr float GlowReach = 8;
/// World units below what hangs wedged above the columns at which it looks for room to be let down into, and that
/// room's radius: about a sticker's height below it, and half a sticker across.
constexpr float LetDownDepth = 2.2f;
constexpr float LetDownRoom = 0.9f;

/// Ropes and what hangs on them stay where they are hung; what the screen hides is not in the pile.
bool InPile(const Ref<FieldObject>& object) {
    return object && object->Rigidbody2D() && object->Node().IsActiveInHierarchy() &&
           object->ItemType != ItemType::Rope && object->ItemType != ItemType::LockedStickerRope;
}

Rect Enclosing(const Rect& a, const Rect& b) {
    if (a.IsEmpty())
        return b;
    if (b.IsEmpty())
        return a;
    return {glm::min(a.Min, b.Min), glm::max(a.Max, b.Max)};
}

bool Encloses(const Rect& outer, const Rect& inner) {
    return glm::all(glm::lessThanEqual(outer.Min, inner.Min)) && glm::all(glm::greaterThanEqual(outer.Max, inner.Max));
}

/// Each shown node of the tree with its rectangle, but what lets touches through, with all below it.
template <class Visit>
void ForEachShown(const SceneNode& node, const Visit& visit) {
    if (!node.IsActiveInHierarchy())
        return;
    if (const RectTransform* rect = node.Find<RectTransform>()) {
        if (const Ref<CanvasGroup>& group = rect->GetParts().Group; group && !group->BlocksTouches)
            return;
        visit(node, *rect);
    }
    for (const SceneNode& child : node.Children())
        ForEachShown(child, visit);
}

} // namespace

bool BordersController::Sight::operator==(const Sight& other) const = default;

BordersController::Sight BordersController::Sight::Of(const RectTransform& rect) {
    const RectTransform::Parts& parts = rect.GetParts();
    return {.Rect = &rect,
            .Placement = rect.Node().PlacementVersion(),
            .Local = rect.LocalRect(),
            .Shows = parts.Picture && parts.Picture->Shows(),
            .LetsThrough = parts.Group && !parts.Group->BlocksTouches};
}

// What a walk over the column's buttons reads from each node that it reaches, and nothing more: a node shown or
// hidden, added or taken away, and a part that comes or goes, reshape the stage, which is watched as a whole.
void BordersController::Watch(Column& column) {
    column.Sights.clear();
    column.ShapeSeen = Stage::Get().Reshapes();
    column.ScreenSeen = Screen::Size();
    if (!column.Rect)
        return;
    column.Sights.push_back(Sight::Of(*column.Rect));
    if (!column.Rect->Node().IsActiveInHierarchy())
        return;
    const auto watch = [&column](const SceneNode& node, const auto& self) -> void {
        if (!node.IsActiveInHierarchy())
            return;
        if (const RectTransform* rect = node.Find<RectTransform>()) {
            column.Sights.push_back(Sight::Of(*rect));
            if (column.Sights.back().LetsThrough)
                return;
        }
        for (const SceneNode& child : node.Children())
            self(child, self);
    };
    for (const SceneNode& entry : column.Rect->Node().Children())
        watch(entry, watch);
}

bool BordersController::Unchanged(const Column& column) {
    if (column.ShapeSeen != Stage::Get().Reshapes() || column.ScreenSeen != Screen::Size())
        return false;
    return std::ranges::all_of(column.Sights, [](const Sight& seen) { return Sight::Of(*seen.Rect) == seen; });
}

void ForEachButtonPart(const SceneNode& column, const std::function<void(const SceneNode&, Rect)>& visit) {
    if (!column.IsActiveInHierarchy())
        return;
    for (const SceneNode& entry : column.Children()) {
        Rect buttons;
        ForEachShown(entry, [&buttons](const SceneNode&, const RectTransform& rect) {
            if (rect.GetParts().Touchable)
                buttons = Enclosing(buttons, rect.ScreenRect());
        });
        if (buttons.IsEmpty())
            continue;
        ForEachShown(entry, [&](const SceneNode& node, const RectTransform& rect) {
            const RectTransform::Parts& parts = rect.GetParts();
            const Rect drawn = rect.ScreenRect();
            if (drawn.IsEmpty())
                return;
            // Rays that shine round a button are drawn past it on every side, and hide nothing.
            const bool isGlow = Encloses(drawn, buttons.Grown(Vec2(GlowReach)));
            if (parts.Touchable || (parts.Picture && parts.Picture->Shows() && drawn.Overlaps(buttons) && !isGlow))
                visit(node, drawn);
        });
    }
}

Rect BordersController::DrawnExtent(const RectTransform& column) {
    const Rect laid = column.ScreenRect();
    if (!column.Node().IsActiveInHierarchy() || laid.Height() < MinColumnHeight)
        return {};
    // Within the reach of its tags, so that a button that slides or pops in draws no wall through the pile on its way.
    const Rect reach{laid.Min - Vec2(SideReach, FootReach), laid.Max + Vec2(SideReach, 0)};
    Rect extent = laid;
    ForEachButtonPart(column.Node(), [&](const SceneNode&, Rect rect) {
        if (const Rect within = rect.Intersection(reach); !within.IsEmpty())
            extent = Enclosing(extent, within);
    });
    return extent;
}

void BordersController::Init(CoreContainer& core) {
    _camera = core.Camera;
    if (const Ref<ItemManager>& items = core.GameManager->ItemManager)
        _board = items->FieldObjectHolder;
    core.GameManager->UIHolder->GamePanel->UIBoxColliderSync->SetCollider(*_downUICollider, *_camera);
    SetBorders();
}

void BordersController::KeepClearOf(RectTransform& column, bool onLeft) {
    SceneNode& wall = _walls->AddChild(onLeft ? "LeftColumnWall" : "RightColumnWall");
    auto& collider = wall.Add<PolygonCollider>();
    collider.SetFriction(ColumnFriction);
    collider.SetEnabled(false);
    _columns.push_back({.Rect = column, .OnLeft = onLeft, .Wall = collider});
}

std::vector<Ref<RectTransform>> BordersController::ColumnsKeptClear() const {
    std::vector<Ref<RectTransform>> columns;
    for (const Column& column : _columns)
        columns.push_back(column.Rect);
    return columns;
}

void BordersController::KeepBelow(RectTransform& row) {
    _rows.push_back(row);
}

bool BordersController::IsPileAtTheBrim(std::span<const Ref<FieldObject>> objects) const {
    if (!_brim)
        return false;
    // What has just come in above the screen starts its fall at rest.
    const auto resting = [this](const FieldObject& object) {
        const Rigidbody& body = *object.Rigidbody2D();
        return body.IsSimulated() && glm::length(body.Velocity()) < RestingSpeed && object.Position().y < _screenTop;
    };
    std::optional<float> top;
    for (const Ref<FieldObject>& object : objects)
        if (InPile(object) && resting(*object))
            top = std::max(top.value_or(object->Position().y), object->Position().y);
    if (!top)
        return false;
    // What is on its way down, or flying to the pile, will lie on top of it.
    const auto coming = std::ranges::count_if(objects, [&](const Ref<FieldObject>& object) {
        return InPile(object) && !resting(*object) && object->Position().y > *top;
    });
    return *top + static_cast<float>(coming) * ComingRise > *_brim - BrimClearance;
}

// A column stands from its foot to its top with a roof that falls toward the middle of the screen, steeply enough that
// whatever lands on it slides off into the open. A column that is not shown, as on the event board, is no wall.
void BordersController::LateUpdate() {
    if (!_camera)
        return;
    const Rect screen{{}, Screen::Size()};
    _brim.reset();
    _screenTop = _camera->ScreenToWorld({screen.Center().x, screen.Max.y}).y;
    for (const Ref<RectTransform>& row : _rows)
        if (row && row->Node().IsActiveInHierarchy()) {
            const float bottom = _camera->ScreenToWorld({screen.Center().x, row->ScreenRect().Min.y}).y;
            _brim = std::min(_brim.value_or(bottom), bottom);
        }
    for (Column& column : _columns) {
        // Walking the buttons costs more than the rest of a frame at rest, and they seldom change.
        if (!column.Sights.empty() && Unchanged(column))
            continue;
        Watch(column);
        const Rect drawn = column.Rect ? DrawnExtent(*column.Rect) : Rect{};
        if (drawn.IsEmpty() == column.Drawn.IsEmpty() && Encloses(column.Drawn, drawn) &&
            Encloses(drawn.Grown(Vec2(DrawnSlack)), column.Drawn))
            continue;
        column.Drawn = drawn.IsEmpty() ? drawn : drawn.Grown(Vec2(DrawnPad));
        const Rect& padded = column.Drawn;
        Rect covered;
        if (!padded.IsEmpty()) {
            const Vec2 foot = _camera->ScreenToWorld({column.OnLeft ? padded.Max.x : padded.Min.x, padded.Min.y});
            const Vec2 top = _camera->ScreenToWorld({column.OnLeft ? screen.Min.x : screen.Max.x, padded.Max.y});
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
    LetDownWedged();
}

// What falls in together over the roofs of two columns may wedge between them above the gap, where it hangs out of
// sight at the top of the screen, and the board takes it for a pile up to its brim. Whatever has come to rest above the
// tops of the columns with room below it is let down into that room, and what it held up falls after it; a pile that
// has grown up there rests on what lies below it, and stays.
void BordersController::LetDownWedged() {
    std::erase_if(_propped,
                  [](const Ref<FieldObject>& object) { return !InPile(object) || object->Rigidbody2D()->IsAwake(); });
    std::optional<float> tops;
    for (const Column& column : _columns)
        if (!column.Covered.IsEmpty())
            tops = std::min(tops.value_or(column.Covered.Max.y), column.Covered.Max.y);
    if (!tops || !_board)
        return;
    for (const Ref<FieldObject>& object : _board->AllFieldObjects()) {
        if (!InPile(object) || object->Position().y <= *tops || !object->Rigidbody2D()->IsSimulated() ||
            object->Rigidbody2D()->IsAwake() || std::ranges::find(_propped, object) != _propped.end())
            continue;
        const Vec3 room = object->Position() - Vec3(0, LetDownDepth, 0);
        const auto taken = [&](const Ref<Collider>& collider) { return !collider->Node().IsChildOf(object->Node()); };
        if (std::ranges::none_of(Physics::OverlapCircle(Vec2(room), LetDownRoom), taken))
            object->Node().SetPosition(room);
        else
            _propped.push_back(object);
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
