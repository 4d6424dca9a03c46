/*
 * Turns a laid-out level into the form the game loads: sprites for stickers, icons and pictures,
 * and placements in world units. One LevelBaker serves one level, and its methods add to the same
 * BakedLevel, which Bake moves out at the end. Stickers are baked before icons, so an icon with
 * the same elements takes over the sticker's sprite, name and pixel size.
 */
#include "bake/BakedLevel.h"

#include "bake/art/StickerArt.h"

#include <fmt/format.h>

namespace bake {
namespace {

// A picture 100 units wide fills the screen's width; these keep it sharp when the book zooms in.
constexpr float PixelsPerSceneUnit = 14;
constexpr float LargeStickerSize = 24;
constexpr int LargeStickerPixels = 576;
constexpr int MaxPixels = 2048;
constexpr int MenuPixels = 480;

// Indexed by the value of Shape, so the order must follow that enum.
constexpr std::array<std::string_view, 3> RatioNames{"Square", "Horizontal", "Vertical"};

Point ToWorld(Point point, const Level& level) {
    // Scene y runs down and world y runs up, hence the -1. With a view centred on (50, 50), the
    // point (70, 30) becomes (2, 2).
    return (point - level.Backdrop.View.Centre()) * Point(1, -1) / SceneUnitsPerUnit;
}

class LevelBaker {
public:
    LevelBaker(const Level& level, const Studio& studio) : _level(level), _studio(studio) {}

    BakedLevel Bake() {
        _baked.Id = _level.Id;
        _baked.Name = _level.Name;
        _baked.ParentEvent = _level.IsEvent() ? _level.ParentEvent : "None";
        _baked.Ratio = RatioNames.at(static_cast<size_t>(_level.Backdrop.Shape));
        _baked.Size = _level.Backdrop.View.Size() / SceneUnitsPerUnit;
        for (size_t i = 0; i < _level.Stickers.size(); ++i)
            AddSticker(i);
        _baked.Icon = SpriteFor(*_level.Icon, "icon", UsualStickerPixels);
        for (const Chapter& chapter : _level.Chapters) {
            (_level.IsEvent() ? _baked.EventChapterEnds : _baked.ChapterEnds).push_back(chapter.LastSticker);
            // Numbered by the icons already in the list, so the first chapter gets chapter-0.
            const std::string name = fmt::format("chapter-{}", _baked.ChapterIcons.size());
            _baked.ChapterIcons.push_back(SpriteFor(*chapter.Icon, name, UsualStickerPixels));
        }
        AddPictures();
        // The move leaves _baked spent, so a baker can bake only once.
        return std::move(_baked);
    }

private:
    // An icon that is also one of the stickers shares its sprite.
    std::string SpriteFor(const Drawing& drawing, const std::string& name, int pixels) {
        // The first drawing with given elements fixes the sprite's name and resolution. For a
        // later one emplace changes nothing, and its own name and pixel count go unused.
        const auto [sprite, isNew] = _spriteByElements.emplace(drawing.Elements, _level.Id + "/" + name);
        if (isNew)
            _baked.Sprites.merge(_studio.Sticker(sprite->second, drawing, pixels, StickerUnits));
        return sprite->second;
    }

    void AddSticker(size_t index) {
        const Placement& sticker = _level.Stickers[index];
        // A size of exactly 24 still gets the usual pixel count.
        const int pixels = sticker.Size > LargeStickerSize ? LargeStickerPixels : UsualStickerPixels;
        // The index runs on across both lists. With a RegularCount of 30, index 30 opens the
        // additional stickers and keeps 30 as its order.
        auto& list = index < _level.RegularCount ? _baked.Stickers : _baked.AdditionalStickers;
        // Scale relates the sticker's world size, 3 for a size of 30, to what remains of
        // StickerUnits once FieldSpread is taken off both sides. Turning the y axis over reverses
        // the sense of a rotation, so Turn is negated; subtracting from 0 keeps an unturned
        // sticker from getting a negative zero.
        list.push_back({
            .Sprite = SpriteFor(*sticker.Drawing, sticker.Drawing->Name, pixels),
            .Position = ToWorld(sticker.Centre(), _level),
            .Scale = sticker.Size / SceneUnitsPerUnit / (StickerUnits * (1 - 2 * FieldSpread)),
            .Rotation = 0 - sticker.Turn,
            .Flip = sticker.Flip,
            .Order = static_cast<int>(index),
            .IndexPoint = ToWorld(_level.Labels[index].Position, _level),
        });
    }

    void AddPicture(const std::string& key, const std::string& elements, PictureForm form, int pixels) {
        const Box& view = _level.Backdrop.View;
        const std::string& name = _baked.PictureForms[key] = fmt::format("{}/picture.{}", _level.Id, key);
        _baked.Sprites[name] = _studio.Scene(elements, view, form, pixels, view.LongerSide() / SceneUnitsPerUnit);
    }

    void AddPictures() {
        // A view 100 units long gets 1400 pixels; from 147 units on, the cap of 2048 applies.
        const int pixels =
            std::min(static_cast<int>(_level.Backdrop.View.LongerSide() * PixelsPerSceneUnit), MaxPixels);
        const std::string empty = _level.Scenery(false);
        const std::string shadowed = _level.Scenery(true);
        AddPicture("color", shadowed, PictureForm::Color, pixels);
        AddPicture("outline", empty, PictureForm::Outline, pixels);
        AddPicture("smallColor", shadowed, PictureForm::Color, MenuPixels);
        AddPicture("smallOutline", empty, PictureForm::Outline, MenuPixels);
        if (!_level.IsEvent())
            return;

        // Event levels have three more forms. Two of them show the regular stickers in place,
        // drawn over the scenery in list order; additional stickers are left out.
        std::string stickers;
        for (const Placement& sticker : _level.RegularStickers())
            stickers += sticker.ToSvg();
        AddPicture("white", empty, PictureForm::Uncolored, pixels);
        AddPicture("completed", shadowed + stickers, PictureForm::Color, 2 * MenuPixels);
        AddPicture("uncompleted", empty + stickers, PictureForm::Uncolored, 2 * MenuPixels);
    }

    // Both are borrowed, so the level and the studio must outlive the baker.
    const Level& _level;
    const Studio& _studio;
    BakedLevel _baked;
    // From a drawing's SVG elements to the name of the sprite made from them.
    std::map<std::string, std::string> _spriteByElements;
};

} // namespace

BakedLevel BakeLevel(const Level& level, const Studio& studio) {
    return LevelBaker(level, studio).Bake();
}

} // namespace bake
