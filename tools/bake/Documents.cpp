/*
 * Converts between the baker's structures and JSON. Both readers go through ReadDocument, which
 * reports bad JSON as a ContentError that names the file. The writers build a document and dump it
 * as text; object keys come out sorted and numbers rounded, so equal data gives equal text, and
 * with it equal bundle bytes.
 */
#include "bake/Documents.h"

#include "bake/BakedLevel.h"
#include "bake/ContentError.h"

#include <cmath>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace bake {
namespace {

using Json = nlohmann::json;

auto ReadDocument(const Path& file, auto read) try {
    // The callback runs inside the try block, so a missing key or a wrong type is reported with
    // the file's name, just as a syntax error is.
    return read(Json::parse(ReadFile(file)));
} catch (const Json::exception& error) {
    throw ContentError(fmt::format("{}: {}", file.string(), error.what()));
}

std::vector<PlannedLevel> PlannedLevels(const Json& list) {
    std::vector<PlannedLevel> levels;
    for (const Json& entry : list) {
        PlannedLevel& level = levels.emplace_back(PlannedLevel{entry.at("levelId")});
        // Without tiers the value is null, over which the loop makes no pass, and the count stays
        // 0. Tiers of 5, 10 and 15 add up to 30.
        for (const Json& tier : entry.value("stickerStepsParams", Json())) {
            level.TieredStickers += tier.at("countStickers").get<size_t>();
        }
    }
    return levels;
}

// Four decimals are finer than a pixel, and keep the documents short.
double Rounded(float value) {
    // Rounding is done in double, since a float such as 0.1 would otherwise be written with a long
    // tail of digits. Adding 0.0 turns a negative zero, as from -0.00001, into a plain one.
    return std::round(value * 1e4) / 1e4 + 0.0;
}

Json Pair(Point point) {
    // Two numbers in braces make a JSON array, [x, y].
    return {Rounded(point.x), Rounded(point.y)};
}

Json StickerList(const std::vector<BakedSticker>& stickers) {
    // Made an array at once, so that a level without stickers gets [] and not null.
    Json list = Json::array();
    for (const BakedSticker& sticker : stickers) {
        list.push_back({{"sprite", sticker.Sprite},
                        {"position", Pair(sticker.Position)},
                        {"scale", Rounded(sticker.Scale)},
                        {"rotation", Rounded(sticker.Rotation)},
                        {"flip", sticker.Flip},
                        {"order", sticker.Order},
                        {"indexPoint", Pair(sticker.IndexPoint)}});
    }
    return list;
}

} // namespace

ArtworkPackage ReadArtworkPackage(const Path& file) {
    return ReadDocument(file, [](const Json& document) {
        ArtworkPackage package;
        package.View.Max = {document.at("width").get<float>(), document.at("height").get<float>()};
        // Only each icon's body is kept; a missing one fails the whole document.
        for (const auto& [name, icon] : document.at("icons").items())
            package.Drawings[name] = icon.at("body");
        return package;
    });
}

LevelPlan ReadLevelPlan(const Path& configuration) {
    return ReadDocument(configuration, [](const Json& document) {
        const Json& setup = document.at("levelsSetup");
        return LevelPlan{PlannedLevels(setup.at("levelsConfig")), PlannedLevels(setup.at("specialConfig"))};
    });
}

std::string ImageFileName(const std::string& bytes) {
    // Sixteen hex digits keep 64 bits of the hash.
    return Sha256(bytes).substr(0, 16) + ".webp";
}

std::string ToJson(const Sprites& sprites) {
    Json document = Json::object();
    for (const auto& [name, sprite] : sprites) {
        Json& entry = document[name];
        entry["image"] = ImageFileName(sprite.Image);
        entry["size"] = {sprite.Size.x, sprite.Size.y};
        entry["pixelsPerUnit"] = Rounded(sprite.PixelsPerUnit);
        // Parts that a sprite lacks are left out of its entry altogether, not written as null.
        if (!sprite.Field.empty())
            entry["field"] = ImageFileName(sprite.Field);
        if (sprite.Pivot)
            entry["pivot"] = Pair(*sprite.Pivot);
        if (sprite.Border)
            entry["border"] = *sprite.Border;
        // The first corner creates the key, as push_back turns a null value into an array. A
        // sprite without a collider thus gets no such key.
        for (const Point& corner : sprite.Collider)
            entry["collider"].push_back(Pair(corner));
    }
    return document.dump();
}

std::string ToJson(const BakedLevel& level) {
    // The forms become keys of an object that ratio and size then join, so no form may bear either
    // of those names.
    Json picture = level.PictureForms;
    picture["ratio"] = level.Ratio;
    picture["size"] = Pair(level.Size);
    return Json{{"id", level.Id},
                {"name", level.Name},
                {"parentEvent", level.ParentEvent},
                {"icon", level.Icon},
                {"chapterEnds", level.ChapterEnds},
                {"eventChapterEnds", level.EventChapterEnds},
                {"chapterIcons", level.ChapterIcons},
                {"picture", picture},
                {"stickers", StickerList(level.Stickers)},
                {"additionalStickers", StickerList(level.AdditionalStickers)}}
        .dump();
}

std::string ToJson(const std::vector<CatalogueEntry>& catalogue) {
    Json bundles = Json::array();
    for (const CatalogueEntry& entry : catalogue) {
        bundles.push_back({{"name", entry.Name},
                           {"sha256", entry.Sha256},
                           {"size", entry.Size},
                           {"remote", entry.Remote},
                           {"assets", entry.Assets}});
    }
    // An indent of 1 puts the catalogue on many lines, while the other documents are dumped
    // compactly on one.
    return Json{{"bundles", bundles}}.dump(1) + "\n";
}

} // namespace bake
