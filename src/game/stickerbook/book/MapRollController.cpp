/*
 * Lays a picture out as a sheet that fills from the left while a shrinking roll rides its opening
 * edge, and can later fade the sheet and hide the node.
 */
#include "game/stickerbook/book/MapRollController.h"

#include "engine/motion/Tween.h"
#include "game/stickerbook/book/BookOrder.h"

namespace game {

void MapRollController::Unroll(const Sprite& picture) {
    Node().DestroyChildren();
    Node().SetActive(static_cast<bool>(picture));
    auto& sheet = Node().AddChild("Sheet").Add<SpriteRenderer>(picture, BookOrder::Map);
    _sheet = sheet;
    auto& roll = Node().AddChild("Roll").Add<SpriteRenderer>(Sprite::Named("book/roll"), BookOrder::Label);
    roll.Mode = DrawMode::Sliced;
    roll.Size = Vec2(roll.GetSprite().Size().x, picture.Size().y + 0.5f);

    const auto open = [&sheet, &roll, width = picture.Size().x](float share) {
        sheet.Fill = {.Method = FillMethod::Horizontal, .Amount = share};
        // With a width of 4, a share of 0.75 puts the roll at x = 1 and at half its width, as the
        // square root of 0.25 is 0.5.
        roll.Node().SetLocalPosition({(share - 0.5f) * width, 0}).SetLocalScale({std::sqrt(Clamp01(1 - share)), 1});
    };
    open(0);
    Tween::Value(sheet, 0.0f, 1.0f, UnrollSeconds, open).Ease(Ease::InOutSine);
}

// Needs an earlier Unroll, which sets _sheet.
void MapRollController::FadeAway() const {
    constexpr float FadeSeconds = 0.5f;
    SpriteRenderer& sheet = *_sheet;
    Tween::Value(sheet, 1.0f, 0.0f, FadeSeconds, [&sheet](float alpha) {
        sheet.SetColor(Color::White().WithAlpha(alpha));
    }).OnComplete({sheet, [this] { Node().SetActive(false); }});
}

} // namespace game
