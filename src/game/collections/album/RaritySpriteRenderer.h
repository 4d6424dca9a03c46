#pragma once

#include <optional>
#include <vector>

#include "engine/render/Look.h"
#include "engine/render/Sprite.h"
#include "game/collections/Rarity.h"
#include "game/common/UiForward.h"

namespace game {

/// How the top layer of a collection sticker is drawn.
enum class CollectionStickerState { None, MainTexture, SolidColor, TopTexture };

/// The look of one rarity, owned and not yet owned.
struct RarityMaterialSettings {
    game::Rarity Rarity{};
    /// The rarity's finish and outline; none is a mistake in the settings.
    std::optional<Look> Material;
    bool ShowShadow = true;
    bool ShowOutlineWhenEmpty = false;
    bool ShowOutlineWhenFilled = true;
    CollectionStickerState EmptyState = CollectionStickerState::SolidColor;
    CollectionStickerState FilledState = CollectionStickerState::MainTexture;
    /// The frame behind the sticker.
    Sprite EmptySprite;
    Sprite FilledSprite;
};

/// The five looks of the album: each rarity has an outline of its own colour, and the rarer ones are domed and glint.
std::vector<RarityMaterialSettings> DefaultRarityMaterials();

/// Draws a sticker by its rarity, filled when owned and as a silhouette when not. A rarity without settings, or
/// whose settings lack a material, is a mistake in the scene and throws.
class RaritySpriteRenderer final : public Component {
public:
    void Init();
    void SetView(const Sprite& sticker, Rarity rarity, bool filled);
    Ref<Image> Renderer() const { return _spriteRenderer; }
    void Update() override;

    Ref<Image> _spriteRenderer;
    Ref<Image> _rarityRenderer;
    Ref<SceneNode> Shadow;
    std::vector<RarityMaterialSettings> Materials = DefaultRarityMaterials();

private:
    void Rebuild();
    static Look TopLook(Look material, CollectionStickerState state, bool outline);

    std::vector<const RarityMaterialSettings*> _settingsByRarity;
    /// The glint of the rarest ones moves across them.
    bool _glints = false;
};

} // namespace game
