#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "game/Prelude.h"
#include "game/board/levels/LevelId.h"
#include "game/board/levels/SpriteRatio.h"
#include "game/events/EventName.h"

namespace engine {
class Bundle;
}

namespace game {

/// One sticker of a level: its art, and its place in the picture in world units about the picture's centre.
struct LevelSticker {
    /// Its position in the level's list of regular or of additional stickers.
    int Index = 0;
    /// In colour with the die-cut border; as line art; in colour with no border. All three have the distance field.
    Sprite Colored;
    Sprite Line;
    Sprite Bare;
    Vec2 Position;
    float Scale = 1;
    /// It is mirrored first, then scaled, then turned anticlockwise by these degrees.
    float Rotation = 0;
    bool Flip = false;
    /// From the back, through the regular and then the additional stickers.
    int Order = 0;
    /// Where its number goes.
    Vec2 IndexPoint;
};

/// The scene that a level's stickers are stuck into.
struct LevelPicture {
    SpriteRatio Ratio{};
    Vec2 Size;
    /// The finished and the unfinished backdrop, and the same with few pixels, for lists.
    Sprite Color;
    Sprite Outline;
    Sprite SmallColor;
    Sprite SmallOutline;
};

/// A level's content. It keeps its bundle open, so hold on to one only while it is shown or played.
struct Level {
    /// Throws ContentError when the bundle lacks the level or any of its parts.
    static Level Read(std::shared_ptr<const Bundle> bundle, LevelId id);

    LevelId Id{};
    std::string LevelName;
    Sprite SdfLevelSprite;
    std::vector<LevelSticker> StickerVisuals;
    /// The last sticker index of each chapter, for regular and for event play.
    std::vector<int> ChapterEndIndices;
    std::vector<int> EventChapters;
    /// The premium stickers.
    std::vector<LevelSticker> AdditionalStickerVisuals;
    LevelPicture StickerBookPicture;
    std::vector<Sprite> SdfLevelSpriteChapter;
    /// Only special levels have these three.
    Sprite WhitePictureSprite;
    Sprite CompletedPictureSprite;
    Sprite UnCompletePictureSprite;
    EventName ParentEvent{};
    std::shared_ptr<const Bundle> Source;

    int StickersCount() const { return static_cast<int>(StickerVisuals.size()); }
    int AdditionalStickersCount() const { return static_cast<int>(AdditionalStickerVisuals.size()); }
    bool IsHaveAdditionalStickers() const { return !AdditionalStickerVisuals.empty(); }
};

} // namespace game
