#include "engine/motion/Tween.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/board/BoardLayers.h"
#include "game/board/geometry/BordersController.h"

namespace game {
namespace {

/// Far higher than any pile.
constexpr Vec2 WallSize{6, 400};
/// Slippery, so that nothing hangs on a wall.
constexpr float WallFriction = 0.05f;
/// World units of the screen's bottom that the card tray takes.
constexpr float TrayHeight = 4.4f;
/// Ropes are hung from this level: low enough that a full pile on the highest rope stays below the header.
constexpr float LowerBorderHeight = 1.4f;
constexpr Color EventTint = Color::Hex(0xffc4f0);

struct Cloud {
    /// As fractions of the view.
    Vec2 Place;
    float Scale;
    float Opacity;
    /// World units that it drifts before it turns back.
    float Drift;
};

constexpr Cloud Clouds[] = {
    {{0.24f, 0.80f}, 1.15f, 0.75f, 0.9f}, {{0.78f, 0.69f}, 0.85f, 0.6f, -0.8f}, {{0.34f, 0.57f}, 0.6f, 0.45f, 0.7f}};
constexpr float DriftSeconds = 14;

SceneNode& AddWall(SceneNode& parent, std::string name) {
    SceneNode& wall = parent.AddChild(std::move(name));
    wall.Add<BoxCollider>(WallSize).SetFriction(WallFriction);
    return wall;
}

SpriteRenderer& AddWallpaper(SceneNode& parent, const Rect& view) {
    SceneNode& wallpaper = parent.AddChild("Wallpaper");
    int order = BoardOrder::Wallpaper;
    const auto add = [&](std::string_view sprite, Vec2 position) -> SpriteRenderer& {
        SceneNode& node = wallpaper.AddChild(std::string(sprite)).SetPosition(position);
        return node.Add<SpriteRenderer>(Sprite::Named(sprite), order++);
    };

    SpriteRenderer& sky = add("board/sky", view.Center());
    sky.Size = view.Size();
    SpriteRenderer& dots = add("ui/dots", view.Center()).SetColor(Color::White().WithAlpha(0.2f));
    dots.Size = view.Size();
    dots.Mode = DrawMode::Tiled;
    for (const Cloud& cloud : Clouds) {
        SceneNode& node = add("board/cloud", view.At(cloud.Place)).SetColor(Color().WithAlpha(cloud.Opacity)).Node();
        node.SetLocalScale(cloud.Scale);
        Tween::LocalMoveAxis(node, 0, cloud.Drift, DriftSeconds * cloud.Scale)
            .Relative()
            .Ease(Ease::InOutSine)
            .Loops(Tween::Forever, LoopType::Yoyo);
    }
    SpriteRenderer& hills = add("board/hills", {view.Center().x, view.Min.y});
    hills.Size = Vec2(view.Width(), hills.GetSprite().Size().y);
    return sky;
}

} // namespace

void LayOut(BordersController& borders, SceneNode& walls, const Camera& camera) {
    SceneNode& node = borders.Node();
    walls.SetLayer(BoardLayer::Border);
    const Rect view{camera.ViewportToWorld({0, 0}), camera.ViewportToWorld({1, 1})};

    borders._sideBorderOffset = WallSize.x / 2;
    borders._walls = walls;
    borders._leftBorder = AddWall(walls, "LeftBorder");
    borders._rightBorder = AddWall(walls, "RightBorder");

    // It has a body, so that a sticker which lands on it bounces as it does on another.
    SceneNode& floor = walls.AddChild("Floor").SetPosition({0, view.Min.y + TrayHeight / 2});
    floor.SetLocalScale({view.Width(), TrayHeight}).Add<Rigidbody>(BodyType::Static);
    borders._downUICollider = floor.Add<BoxCollider>();
    borders._lowerBorderPosition = node.AddChild("LowerBorder").SetPosition({0, view.Min.y + LowerBorderHeight});

    borders._backgroundSpriteRenderer = AddWallpaper(node, view);
    borders._eventColor = EventTint;
}

} // namespace game
