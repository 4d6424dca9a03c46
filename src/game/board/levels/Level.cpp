/*
 * Builds a Level from the JSON document in a bundle that is named after the level. Read loads and
 * parses the text, and LevelOf fills the parts through small converters that turn names into enum
 * values and sprites. Require throws where a rule is broken, and Read turns a std::exception from
 * any of these steps into a ContentError that starts with the document's name. A caller gets
 * either a whole level or an exception.
 */
#include "game/board/levels/Level.h"

#include <fmt/format.h>

#include "engine/content/Bundle.h"
#include "engine/json/Json.h"

namespace game {
namespace {

void Require(bool holds, std::string_view otherwise) {
    if (!holds)
        throw std::invalid_argument(std::string(otherwise));
}

template <class Enum>
Enum NameOf(const Json& name) {
    const std::optional<Enum> value = ParseEnum<Enum>(name.AsString());
    Require(value.has_value(), name.AsString() + " is not a known name");
    return *value;
}

Vec2 PairOf(const Json& pair) {
    return {pair[0].AsFloat(), pair[1].AsFloat()};
}

Sprite SpriteOf(const Bundle& bundle, const std::string& name) {
    Sprite sprite = bundle.FindSprite(name);
    Require(static_cast<bool>(sprite), "there is no sprite " + name);
    return sprite;
}

// Only an absent key gives the empty sprite. A name that is present must be found, or the level
// fails.
Sprite OptionalSpriteOf(const Bundle& bundle, const Json* name) {
    return name ? SpriteOf(bundle, name->AsString()) : Sprite();
}

std::vector<LevelSticker> StickersOf(const Bundle& bundle, const Json& list) {
    std::vector<LevelSticker> stickers;
    for (const Json& entry : list.AsArray()) {
        // One name stands for three sprites: "cat" also needs "cat.line" and "cat.bare", and the
        // lack of one fails the level.
        const std::string& sprite = entry["sprite"].AsString();
        // Index is the size before the push, so each list numbers its own stickers from 0 and the
        // first additional sticker has Index 0 again.
        stickers.push_back({.Index = static_cast<int>(stickers.size()),
                            .Colored = SpriteOf(bundle, sprite),
                            .Line = SpriteOf(bundle, sprite + ".line"),
                            .Bare = SpriteOf(bundle, sprite + ".bare"),
                            .Position = PairOf(entry["position"]),
                            .Scale = entry["scale"].AsFloat(),
                            .Rotation = entry["rotation"].AsFloat(),
                            .Flip = entry["flip"] == Json(true),
                            .Order = entry["order"].AsInt(),
                            .IndexPoint = PairOf(entry["indexPoint"])});
    }
    return stickers;
}

std::vector<int> ChapterEndsOf(const Json& list, int stickersCount) {
    std::vector<int> ends;
    for (const Json& entry : list.AsArray()) {
        const int end = entry.AsInt();
        // Ends must rise strictly and name an existing sticker. With 10 stickers, 3 and 9 pass,
        // while 3 and 3 or 3 and 10 throw. The -1 lets the first chapter end at index 0.
        Require(end > (ends.empty() ? -1 : ends.back()) && end < stickersCount, "a chapter's end is out of order");
        ends.push_back(end);
    }
    return ends;
}

LevelPicture PictureOf(const Bundle& bundle, const Json& picture) {
    const Vec2 size = PairOf(picture["size"]);
    Require(size.x > 0 && size.y > 0, "the picture has no size");
    return {.Ratio = NameOf<SpriteRatio>(picture["ratio"]),
            .Size = size,
            .Color = SpriteOf(bundle, picture["color"].AsString()),
            .Outline = SpriteOf(bundle, picture["outline"].AsString()),
            .SmallColor = SpriteOf(bundle, picture["smallColor"].AsString()),
            .SmallOutline = SpriteOf(bundle, picture["smallOutline"].AsString())};
}

Level LevelOf(const Bundle& bundle, const Json& document) {
    Level level;
    level.Id = NameOf<LevelId>(document["id"]);
    level.LevelName = document["name"].AsString();
    level.ParentEvent = NameOf<EventName>(document["parentEvent"]);
    level.SdfLevelSprite = SpriteOf(bundle, document["icon"].AsString());
    level.StickerVisuals = StickersOf(bundle, document["stickers"]);
    level.AdditionalStickerVisuals = StickersOf(bundle, document["additionalStickers"]);
    // The regular stickers must have been read by now, as the ends are checked against
    // StickersCount. On an empty list any end would throw.
    level.ChapterEndIndices = ChapterEndsOf(document["chapterEnds"], level.StickersCount());
    level.EventChapters = ChapterEndsOf(document["eventChapterEnds"], level.StickersCount());
    for (const Json& icon : document["chapterIcons"].AsArray())
        level.SdfLevelSpriteChapter.push_back(SpriteOf(bundle, icon.AsString()));

    const Json& picture = document["picture"];
    level.StickerBookPicture = PictureOf(bundle, picture);
    level.WhitePictureSprite = OptionalSpriteOf(bundle, picture.Find("white"));
    level.CompletedPictureSprite = OptionalSpriteOf(bundle, picture.Find("completed"));
    level.UnCompletePictureSprite = OptionalSpriteOf(bundle, picture.Find("uncompleted"));
    return level;
}

} // namespace

Level Level::Read(std::shared_ptr<const Bundle> bundle, LevelId id) {
    const std::string name = fmt::format("levels/{}.json", id);
    try {
        const std::optional<std::string> text = bundle->ReadDocument(name);
        Require(text.has_value(), "it is not in the bundle");
        Level level = LevelOf(*bundle, Json::Parse(*text));
        // The document names its own level, so one stored under another level's name is caught
        // here.
        Require(level.Id == id, "it describes another level");
        // This comes after LevelOf, which reads through the pointer, because the move leaves it
        // null.
        level.Source = std::move(bundle);
        return level;
    } catch (const std::exception& error) {
        throw ContentError(fmt::format("{}: {}", name, error.what()));
    }
}

} // namespace game
