#include "game/stickerbook/sticking/StickyLabelController.h"

#include "engine/motion/Tween.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/BentImage.h"
#include "engine/ui/RectTransform.h"

namespace game {
namespace {

constexpr Vec2i Cells{18, 18};
constexpr Color PaperBack = Color::Hex(0xf1ecf6);
/// The way that the fold travels: towards the upper right.
constexpr Vec2 Along{0.6f, 0.8f};

/// Rolls all that lies beyond the fold back over a cylinder, towards the viewer.
void Curl(MeshVertex& vertex, float fold, float radius) {
    const float beyond = glm::dot(Vec2(vertex.Position), Along) - fold;
    if (beyond <= 0)
        return;
    const float angle = std::min(beyond / radius, Pi);
    const float reach = radius * std::sin(angle) - (beyond - angle * radius);
    vertex.Position += Vec3(Along * (reach - beyond), -radius * (1 - std::cos(angle)));
    const float light = 1 - 0.28f * std::sin(angle);
    vertex.Tint = {light, light, light};
}

/// Starts the sheet curled back over most of a label of this size, and rolls it flat.
template <class Sheet>
void Roll(Sheet& sheet, Vec2 size) {
    const float extent = glm::dot(size, Along) / 2;
    const auto roll = [&sheet, extent](float share) {
        sheet.Deform([&](MeshVertex& vertex) { Curl(vertex, Lerp(-0.3f, 0.9f, share) * extent, 0.16f * extent); });
    };
    roll(0);
    Tween::Value(sheet, 0.0f, 1.0f, StickyLabelController::Duration, roll).Ease(Ease::InOutSine);
}

/// Where an image that keeps its aspect draws `sprite` inside `area`.
Rect Fitted(const Sprite& sprite, Rect area) {
    const Vec2 size = sprite.Size();
    if (size.x <= 0 || size.y <= 0)
        return area;
    return Rect::Around(area.Center(), size * std::min(area.Width() / size.x, area.Height() / size.y));
}

} // namespace

void StickyLabelController::SetSticker(const Sprite& sprite, const SceneNode& sticker, bool mirrored,
                                       int sortingOrder) {
    Node().SetPosition(sticker.Position()).SetRotation(sticker.Rotation()).SetLocalScale(sticker.LocalScale());
    auto& sheet = Node().FindOrAdd<MeshRenderer>();
    sheet.SetSprite(sprite).SetGrid(sprite.Bounds(), Cells, mirrored ? Rect{{1, 0}, {0, 1}} : Rect{{0, 0}, {1, 1}});
    sheet.Back = MeshRenderer::Backing{.Tint = PaperBack};
    sheet.SortingOrder = sortingOrder;
    Roll(sheet, sprite.Size());
}

void StickyLabelController::SetSticker(const Sprite& sprite, SceneNode& picture) {
    const RectTransform& shown = RectOf(picture);
    const SceneNode* parent = Node().Parent();
    const Vec3 parentScale = parent ? parent->WorldScale() : Vec3(1);
    RectOf(Node()).SetPivot(shown.Pivot()).SetSize(shown.Size());
    Node()
        .SetPosition(picture.Position())
        .SetRotation(picture.Rotation())
        .SetLocalScale(picture.WorldScale() / parentScale);
    auto& sheet = Node().FindOrAdd<BentImage>();
    const Rect area = Fitted(sprite, shown.LocalRect());
    sheet.SetSprite(sprite).SetGrid(area, Cells);
    sheet.Back = SheetBacking{.Tint = PaperBack};
    Roll(sheet, area.Size());
}

} // namespace game
