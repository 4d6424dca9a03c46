#pragma once

#include "bake/Level.h"
#include "bake/Studio.h"

namespace bake {

// A picture's scene units in one world unit.
inline constexpr float SceneUnitsPerUnit = 10;

// A sticker as the book shows it: world units about the picture's centre, y up, counter-clockwise degrees.
struct BakedSticker {
    std::string Sprite;
    Point Position{0};
    float Scale = 1;
    float Rotation = 0;
    bool Flip = false;
    int Order = 0;
    Point IndexPoint{0};
};

// A level as the game loads it. Every text below that stands for an image is the name of one of its Sprites.
struct BakedLevel {
    std::string Id;
    std::string Name;
    std::string ParentEvent;
    std::string Icon;
    std::vector<size_t> ChapterEnds;
    std::vector<size_t> EventChapterEnds;
    std::vector<std::string> ChapterIcons;
    std::string Ratio;
    Point Size{0};
    // Form to sprite.
    std::map<std::string, std::string> PictureForms;
    std::vector<BakedSticker> Stickers;
    std::vector<BakedSticker> AdditionalStickers;
    bake::Sprites Sprites;
};

BakedLevel BakeLevel(const Level& level, const Studio& studio);

} // namespace bake
