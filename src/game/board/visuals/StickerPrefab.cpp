/*
 * Builds the template of a sticker and the nodes it consists of. RegularStickerPrefab works out a
 * scale from the sprite's outline and stores it in a build function, which adds the visual and
 * calls DressVisual. DressVisual creates the shadow, artwork and collider, and FitCollider shapes
 * the collider, then and after a later change of sprite.
 */
#include "game/board/visuals/StickerPrefab.h"

#include "engine/physics/Collider.h"
#include "game/board/visuals/CustomSpriteRenderer.h"
#include "game/board/visuals/RegularStickerVisual.h"
#include "game/board/visuals/ShadowOffsetCompensator.h"

namespace game {
namespace {

constexpr Color ShadowColor = Color::Hex(0x1c3f7a, 0.34f);
constexpr float Friction = 0.3f;
constexpr float Bounciness = 0.12f;
/// The collider lies just inside the artwork, so that neighbours are seen to touch.
constexpr float Snugness = 0.95f;

/// In square world units: the room that a sticker should take in the pile.
constexpr float UsualArea = 2.0f;
constexpr float LeastScale = 0.29f;
constexpr float GreatestScale = 0.39f;

// Sums the signed area of the outline and scales it towards UsualArea. An area of 16 gives sqrt(2
// / 16), about 0.354; an area of 36 gives 0.236, raised to 0.29. An empty or clockwise outline has
// no positive area and gets BoardArtScale.
float ScaleOnBoard(const Sprite& sprite) {
    const auto corners = sprite.Collider();
    float area = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 next = corners[(i + 1) % corners.size()];
        area += (corners[i].x * next.y - next.x * corners[i].y) / 2;
    }
    return area > 0 ? std::clamp(std::sqrt(UsualArea / area), LeastScale, GreatestScale) : BoardArtScale;
}

} // namespace

StickerPrefab RegularStickerPrefab(Sprite colored, Sprite line, StickerId id) {
    const float scale = ScaleOnBoard(colored);
    // Captures by value, because the template runs this after the function has returned.
    const auto build = [=](SceneNode& node) -> BaseStickerVisual& {
        auto& visual = node.Add<RegularStickerVisual>(colored, line);
        visual.SetStickerId(id);
        DressVisual(visual, colored, scale);
        return visual;
    };
    return {{"Visual", build}, colored, line, scale};
}

void DressVisual(BaseStickerVisual& visual, const Sprite& sprite, float scale) {
    SceneNode& node = visual.Node();
    auto& shadow = node.AddChild("Shadow").SetLocalScale(scale).Add<SpriteRenderer>(sprite, -1);
    shadow.Looks = Look::Shadow(ShadowColor);
    auto& art = node.AddChild("Art").SetLocalScale(scale).Add<SpriteRenderer>(sprite);

    visual.MainRenderer = art.Node().Add<CustomSpriteRenderer>(art);
    visual.MainRenderer->Shadow = shadow.Node().Add<ShadowOffsetCompensator>(shadow);
    visual.Collider2D = node.Add<PolygonCollider>().SetFriction(Friction).SetBounciness(Bounciness);
    // Needs both MainRenderer and Collider2D, so it follows their assignment.
    FitCollider(visual);
}

void FitCollider(BaseStickerVisual& visual) {
    const auto collider = visual.Collider2D.As<PolygonCollider>();
    if (!collider)
        return;
    const SpriteRenderer& art = visual.MainRenderer->Renderer();
    std::vector<Vec2> outline;
    // The collider sits on the parent of the artwork, so the artwork's scale is applied by hand.
    // At 0.33, a corner at x = 2 lands at 0.627.
    for (const Vec2& corner : art.GetSprite().Collider())
        outline.push_back(corner * art.Node().LocalScale().x * Snugness);
    collider->SetPoints(outline);
}

} // namespace game
