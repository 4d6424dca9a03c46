#pragma once

#include "game/board/levels/SpriteRatio.h"
#include "game/common/UiForward.h"
#include "game/common/pools/ObjectPool.h"

namespace game {

struct Level;
struct LevelProperties;

/// One sticker of a miniature.
class CataloguePooledSticker final : public Component, public IPoolable<CataloguePooledSticker, std::monostate> {
public:
    Ref<engine::Image> Image;
};

/// Builds the miniature of a level's picture from pooled images.
class CatalogueStickersBuilder final : public Component {
public:
    using Stickers = std::vector<Ref<CataloguePooledSticker>>;

    struct Multipliers {
        SpriteRatio Ratio{};
        /// Logical pixels to a unit of the picture.
        float PositionMul = 1;
        float ScaleMul = 1;
    };

    /// Idle images wait under its node.
    void Init();
    /// Fills `buffer` with what it rents. The record may be null.
    void Build(SceneNode& parent, const Level& level, const LevelProperties* levelProperties, Stickers& buffer,
               bool completed) const;
    /// Leaves the list empty, and no image holding on to its level.
    static void Return(Stickers& stickers);

    /// Both are 1 for a shape that is not listed.
    Multipliers MultipliersOf(SpriteRatio ratio) const;

    std::vector<Multipliers> Scales;

private:
    Owned<ObjectPool<CataloguePooledSticker>> _pool;
};

} // namespace game
