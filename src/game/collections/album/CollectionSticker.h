#pragma once

#include "game/collections/CollectionData.h"
#include "game/common/UiForward.h"

namespace game {

class CollectionController;
class RaritySpriteRenderer;
class RarityView;

/// One collection sticker on an album page or out of a pack: its art in the look of its rarity, owned or not, with a
/// NEW mark and a rarity badge that the pack scene shows.
class CollectionSticker final : public Component {
public:
    static constexpr float Size = 230;

    void Init(CoreContainer& core, CollectionController& controller, const StickerDefinition& definition);
    /// The owned look. The argument changes nothing.
    void SetUnlocked(bool isOutline);
    /// The silhouette of a sticker not yet owned.
    void SetLocked();
    /// Shows the rarity's frame behind it, outlined for a new sticker.
    void SetRarityPanel(bool state, bool outline);
    void SetCompletedVisual() { SetUnlocked(false); }

    const StickerDefinition& Definition() const { return _definition; }

    Ref<Image> _rarityBackground;
    Ref<Image> _rarityRenderer;
    Color _emptyColor = Color::Hex(0xd9cfe8);
    Ref<RaritySpriteRenderer> Renderer;
    /// The NEW mark.
    Ref<SceneNode> IndexPanel;
    /// The star badge.
    Ref<SceneNode> RarityPanel;
    Ref<game::RarityView> RarityView;

private:
    StickerDefinition _definition;
    Ref<CoreContainer> _coreContainer;
};

void LayOut(CollectionSticker& sticker, Ui ui);

/// The stars of a rarity, with a NEW mark that pops in.
class RarityView final : public Component {
public:
    void Init() {}
    void ShowRarity(Rarity rarity, bool isNew);

    std::vector<Sprite> _stars;
    Ref<Image> _image;
    Ref<SceneNode> _newPanel;

private:
    Rarity _rarity{};
};

void LayOut(RarityView& view, Ui ui);

} // namespace game
