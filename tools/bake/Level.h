#pragma once

#include "bake/Backdrop.h"

#include <span>

namespace bake {

// Where a slot's number goes: the roomiest point of what shows of its sticker.
struct Label {
    Point Position{0};
    float Room = 0;
    // The part of the sticker that no later one covers.
    float VisibleShare = 0;
};

struct Chapter {
    size_t LastSticker = 0;
    std::shared_ptr<const Drawing> Icon;
};

// One .level file, read and laid out.
struct Level {
    std::string Id;
    // Stands for the whole file in messages.
    Entry Source;
    std::string Name;
    std::string ParentEvent;
    std::shared_ptr<const Drawing> Icon;
    bake::Backdrop Backdrop;
    // Scenery that becomes part of the backdrop.
    std::vector<Placement> Props;
    // In index order, which is also back to front; the premium ones follow the regular ones.
    std::vector<Placement> Stickers;
    size_t RegularCount = 0;
    // One for each sticker.
    std::vector<Label> Labels;
    std::vector<Chapter> Chapters;

    static Level Read(const std::string& id, const std::string& text, const Library& library);

    bool IsEvent() const { return !ParentEvent.empty(); }
    std::span<const Placement> RegularStickers() const { return std::span(Stickers).first(RegularCount); }
    // The backdrop, the props, and the shadows that tie standing things to the ground.
    std::string Scenery(bool withStickerShadows) const;
};

} // namespace bake
