/*
 * Chooses how a sticker's sprite is drawn: plain, with a finish such as foil or gold, or from a
 * distance field with an outline. _material remembers the mode in force, and
 * CreateNewMaterialInstance switches it, replacing the colour and the whole look, so settings made
 * before a switch are lost. The outline width is derived from the scale that Init records and is
 * kept apart from the look, ready for the next distance field sprite.
 */
#include "game/board/visuals/CustomSpriteRenderer.h"

#include "engine/scene/Template.h"
#include "game/board/visuals/ShadowOffsetCompensator.h"

namespace game {
namespace {

constexpr float EventOutlineWidth = 0.025f;
constexpr float MaxOutlineWidth = 0.45f;
constexpr float LeastScale = 1e-4f;
constexpr Color HintOutline{0, 0.2280121f, 1};
constexpr Color HintFill{0.5330188f, 0.7426675f, 1};

} // namespace

void CustomSpriteRenderer::Init(bool isEvent, SceneNode& target) {
    if (Shadow)
        Shadow->Init(target);
    // Only true changes the width; a later Init with false keeps the one already set.
    if (isEvent)
        _baseOutlineWidth = EventOutlineWidth;
    _defaultScaleSpriteRenderer = Renderer().Node().LocalScale().x;
}

void CustomSpriteRenderer::CreateNewMaterialInstance(Material material, const Look& look) {
    _material = material;
    Renderer().SetColor(Color::White()).Looks = look;
}

void CustomSpriteRenderer::ShowSprite(Sprite sprite, bool invertColor) {
    // Renewed only on a change of material, so a tint set on a plain sprite outlasts a change of
    // picture.
    if (_material != Material::Plain)
        CreateNewMaterialInstance(Material::Plain);
    Renderer().SetSprite(std::move(sprite)).Looks.Invert = invertColor;
}

void CustomSpriteRenderer::ShowMidRange(Sprite sprite, const Look& look) {
    CreateNewMaterialInstance(Material::MidRange, look);
    Renderer().SetSprite(std::move(sprite));
}

void CustomSpriteRenderer::ShowSpriteFoil(Sprite sprite, bool invertColor) {
    ShowMidRange(std::move(sprite), {.Finish = Finish::Foil, .Invert = invertColor});
}

void CustomSpriteRenderer::ShowSpriteGold(Sprite whiteSprite, bool inverse) {
    ShowMidRange(std::move(whiteSprite), {.Finish = Finish::Gold, .Invert = inverse});
}

void CustomSpriteRenderer::ShowSpriteAs(RegularStickerVisualType type, Sprite sprite) {
    using enum RegularStickerVisualType;
    if (type == White || type == Colored || type == Inversion)
        ShowSprite(std::move(sprite), type == Inversion);
    else if (type == Cardboard)
        ShowSpriteCardboard(std::move(sprite));
    else if (type == Iridescent)
        ShowSpriteFoil(std::move(sprite), false);
    else if (type == Gold)
        ShowSpriteGold(std::move(sprite), false);
}

void CustomSpriteRenderer::ShowSprite(Sprite sdfSprite, bool filledOutline, bool enableOutline) {
    ShowSprite(std::move(sdfSprite), filledOutline, enableOutline, Color::White());
    // The overload above writes the width without its limit, so the clamp has to come after it.
    ClampOutlineWidth();
}

void CustomSpriteRenderer::ShowSprite(Sprite sdfSprite, bool filledOutline, bool enableOutline, Color color) {
    if (_material == Material::Plain)
        CreateNewMaterialInstance(Material::DistanceField);
    Look& look = Renderer().SetSprite(std::move(sdfSprite)).Looks;
    look.Outline = enableOutline;
    look.OutlineWidth = _currentOutlineWidth;
    look.OutlineColor = filledOutline ? Color::Black() : Color::White();
    look.Fill = look.InnerOutline = filledOutline;
    look.MainColor = color;
}

void CustomSpriteRenderer::SetMaterialAndSdf(const Look& material, Sprite sdfSprite) {
    CreateNewMaterialInstance(Material::DistanceField, material);
    // The distance field is already in force, so the new look is kept. The outline, fill and main
    // colour are still overwritten, which is why the look's own main colour is passed back in.
    ShowSprite(std::move(sdfSprite), false, false, material.MainColor);
    ClampOutlineWidth();
}

void CustomSpriteRenderer::ChangeColorSpriteRenderer(Color color) {
    // A distance field sprite takes its colour from the look, so a tint is ignored there.
    if (_material != Material::DistanceField)
        Renderer().SetColor(color);
}

void CustomSpriteRenderer::AdjustOutlineWidth(float scaleParent) {
    // Divided by the scale so that the outline looks equally wide at any size: 0.025 at a scale of
    // 0.2 becomes 0.125. At 0.05 it would be 0.5, which the clamp cuts to 0.45. LeastScale
    // prevents a division by zero, and the absolute value allows for mirrored nodes.
    _currentOutlineWidth =
        _baseOutlineWidth / std::max(std::abs(_defaultScaleSpriteRenderer * scaleParent), LeastScale);
    // With other materials the width is only stored, and the next distance field sprite picks it
    // up.
    if (_material == Material::DistanceField)
        ClampOutlineWidth();
}

void CustomSpriteRenderer::ClampOutlineWidth() {
    Renderer().Looks.OutlineWidth = std::min(_currentOutlineWidth, MaxOutlineWidth);
}

void CustomSpriteRenderer::SetHintVisual(bool state) {
    // Switching the hint off sets black and white, not the colours that were there before it.
    SetOutlineColor(state ? HintOutline : Color::Black());
    Renderer().Looks.MainColor = state ? HintFill : Color::White();
}

void CustomSpriteRenderer::Relink(const Twins& twins) {
    twins.Relink(_spriteRenderer);
    twins.Relink(Shadow);
}

} // namespace game
