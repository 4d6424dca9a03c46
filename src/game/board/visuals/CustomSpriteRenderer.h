#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneNode.h"
#include "game/Prelude.h"
#include "game/board/visuals/RegularStickerVisualType.h"

namespace game {

class ShadowOffsetCompensator;

/// Draws a visual's artwork in one of its materials. A material is a Look, so each renderer has its own.
class CustomSpriteRenderer final : public Component {
public:
    explicit CustomSpriteRenderer(SpriteRenderer& renderer) : _spriteRenderer(renderer) {}

    /// An event's stickers get a thinner outline. The shadow is kept clear of `target`'s turning.
    void Init(bool isEvent, SceneNode& target);
    SpriteRenderer& Renderer() const { return *_spriteRenderer; }

    void ShowSprite(Sprite sprite, bool invertColor);
    void ShowSpriteCardboard(Sprite sprite) { ShowMidRange(std::move(sprite), {.Finish = Finish::Cardboard}); }
    void ShowSpriteFoil(Sprite sprite, bool invertColor);
    void ShowSpriteGold(Sprite whiteSprite, bool inverse);
    /// None changes nothing.
    void ShowSpriteAs(RegularStickerVisualType type, Sprite sprite);

    /// These draw from the sprite's distance field. After cardboard, foil or gold they keep that finish.
    void ShowSprite(Sprite sdfSprite, bool filledOutline, bool enableOutline);
    void ShowSprite(Sprite sdfSprite, bool filledOutline, bool enableOutline, Color color);
    void SetMaterialAndSdf(const Look& material, Sprite sdfSprite);

    /// Has no effect on a distance-field look.
    void ChangeColorSpriteRenderer(Color color);
    /// Keeps the outline equally thick at any scale of the visual.
    void AdjustOutlineWidth(float scaleParent);
    void SetOutlineColor(Color color) { Renderer().Looks.OutlineColor = color; }
    void SetHintVisual(bool state);

    std::unique_ptr<Component> Clone() const override { return std::make_unique<CustomSpriteRenderer>(*this); }
    void Relink(const Twins& twins) override;

    Ref<ShadowOffsetCompensator> Shadow;

private:
    enum class Material { Plain, MidRange, DistanceField };

    void CreateNewMaterialInstance(Material material, const Look& look = {});
    void ShowMidRange(Sprite sprite, const Look& look);
    void ClampOutlineWidth();

    Ref<SpriteRenderer> _spriteRenderer;
    Material _material = Material::Plain;
    float _baseOutlineWidth = 0.0325f;
    float _currentOutlineWidth = 0.325f;
    float _defaultScaleSpriteRenderer = 0.2f;
};

} // namespace game
