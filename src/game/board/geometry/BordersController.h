#pragma once

#include <functional>
#include <optional>
#include <span>

#include "engine/base/Color.h"
#include "engine/scene/SceneNode.h"
#include "game/Prelude.h"

namespace engine {
class BoxCollider;
class Camera;
class PolygonCollider;
class RectTransform;
class SpriteRenderer;
} // namespace engine

namespace game {

class CoreContainer;
class FieldObject;
class FieldObjectHolder;

/// The well that the pile lies in: walls at the screen's edges, a floor on the card tray, and the wallpaper behind.
/// Its own node holds only the look, so that a screen which hides it, as the pack scene does, keeps the pile in place.
/// The columns of side buttons stand in the well as walls too, roofed so that what falls on them slides off, so that
/// no sticker lies behind a button where a finger cannot take it; what wedges between two roofs is let down. Rows of
/// buttons across the top are the well's brim: the board takes nothing new while its pile reaches up to them.
class BordersController final : public Component {
public:
    void Init(CoreContainer& core);
    /// Keeps the pile out of a column of HUD buttons at one side of the screen, and out of the room between it and the
    /// screen's edge.
    void KeepClearOf(RectTransform& column, bool onLeft);
    /// The columns that KeepClearOf was given.
    std::vector<Ref<RectTransform>> ColumnsKeptClear() const;
    /// Keeps the pile below a row of HUD buttons at the top of the screen, while the row is shown.
    void KeepBelow(RectTransform& row);
    /// Whether the pile that the objects make has grown so high that what comes in next would lie behind a row of
    /// buttons at the top: the highest of them at rest, and for each still falling or flying onto it a little more.
    bool IsPileAtTheBrim(std::span<const Ref<FieldObject>> objects) const;
    /// The point moved sideways out of the columns of buttons, when it is in one or closer to it than `clearance`.
    Vec3 ClearOfColumns(Vec3 point, float clearance) const;
    void LateUpdate() override;

    void SetDefaultBackgroundColor();
    void SetEventBackgroundColor();
    /// x runs from the left edge (0) to the right (1), and y up from the lower border in heights of the screen.
    Vec3 GetFieldPositionFromNormalized(float x, float y) const;

private:
    friend void LayOut(BordersController& borders, SceneNode& walls, const Camera& camera);

    void SetBorders();
    void LetDownWedged();

    /// What the walk over a column's buttons found of one node, to tell whether it would find the same again.
    struct Sight {
        /// Kept only while the stage has not been reshaped, which taking the node away does.
        const RectTransform* Rect;
        std::uint32_t Placement;
        engine::Rect Local;
        bool Shows;
        bool LetsThrough;

        static Sight Of(const RectTransform& rect);
        bool operator==(const Sight& other) const;
    };

    struct Column {
        Ref<RectTransform> Rect;
        bool OnLeft;
        Ref<PolygonCollider> Wall;
        /// The column and each node below it that the walk reached, as they were at the walk.
        std::vector<Sight> Sights;
        std::uint64_t ShapeSeen = 0;
        Vec2 ScreenSeen;
        /// The screen rectangle round its buttons and what hangs from them, that the wall was last placed for.
        engine::Rect Drawn;
        /// The world rectangle that the wall covers below its roof; empty while the column holds nothing.
        engine::Rect Covered;
    };

    /// Where the column's buttons are drawn now, with what hangs from them; empty while it shows none.
    static Rect DrawnExtent(const RectTransform& column);
    static void Watch(Column& column);
    /// Whether the column's buttons are shown, placed and sized as at its last walk, on a screen of the same size.
    static bool Unchanged(const Column& column);

    float _sideBorderOffset = 0;
    Ref<SceneNode> _leftBorder;
    Ref<SceneNode> _rightBorder;
    Ref<BoxCollider> _downUICollider;
    Ref<SceneNode> _lowerBorderPosition;
    Ref<SpriteRenderer> _backgroundSpriteRenderer;
    Ref<SceneNode> _walls;
    std::vector<Column> _columns;
    std::vector<Ref<RectTransform>> _rows;
    /// The world y of the lowest row at the top; none while no row is shown.
    std::optional<float> _brim;
    float _screenTop = 0;
    Color _eventColor;
    Ref<Camera> _camera;
    Ref<FieldObjectHolder> _board;
    /// What was found at rest above the columns on what lies below it, which is not looked at again until it moves.
    std::vector<Ref<FieldObject>> _propped;
};

/// Calls `visit` with the screen rectangle of each shown button of a column of side buttons, and of each picture or
/// text that is drawn on a button or hangs from it: its caption, its tag, its badge, its bar. A pointing hand, which
/// lets touches through, and a notice that stands beside a button without touching it are not part of it. For each
/// entry of the column it walks the entry's nodes twice, and allocates nothing.
void ForEachButtonPart(const SceneNode& column, const std::function<void(const SceneNode& part, Rect rect)>& visit);

/// The walls and the floor go under `walls`, apart from the look.
void LayOut(BordersController& borders, SceneNode& walls, const Camera& camera);

} // namespace game
