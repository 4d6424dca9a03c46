/*
 * Turns the sprite list inside a zip into sprites whose pixels are decoded later. Opening a bundle
 * parses sprites.json into records, or takes the records that an earlier opening left with the
 * caller, and makes a sprite from each. Sizes, borders and colliders are checked as the list is
 * read, while the images are only looked up by name. Each texture carries a function that unpacks
 * and decodes its image on demand and shares ownership of the archive, which is how sprites can
 * outlive their bundle.
 */
#include "engine/content/Bundle.h"

#include <fmt/format.h>

#include "engine/content/Archive.h"
#include "engine/json/Json.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

constexpr int LongestSide = 2048;
constexpr std::size_t MostColliderPoints = 8;

// Throws a plain invalid_argument, to which MakeSprites adds the archive and the name of the
// sprite.
void Require(bool holds, const std::string& otherwise) {
    if (!holds)
        throw std::invalid_argument(otherwise);
}

Vec2 PairOf(const Json& pair) {
    return {pair[0].AsFloat(), pair[1].AsFloat()};
}

// Opposite sides may meet but not overlap: at a width of 100, a left of 60 goes with a right of
// 40, but not with 41.
SliceBorder BorderOf(const Json& sides, Vec2 size) {
    const SliceBorder border{sides[0].AsFloat(), sides[1].AsFloat(), sides[2].AsFloat(), sides[3].AsFloat()};
    Require(std::min({border.Left, border.Bottom, border.Right, border.Top}) >= 0 &&
                border.Left + border.Right <= size.x && border.Bottom + border.Top <= size.y,
            "its border does not fit it");
    return border;
}

// The field, pivot, border and collider are read only where the entry has them; otherwise the
// defaults of SpriteData stand.
Bundle::SpriteRecord RecordOf(const std::string& name, const Json& entry) {
    Bundle::SpriteRecord record{.Data = {.Name = name}, .Image = entry["image"].AsString()};
    SpriteData& sprite = record.Data;
    const Vec2i size(entry["size"][0].AsInt(), entry["size"][1].AsInt());
    Require(std::min(size.x, size.y) >= 1 && std::max(size.x, size.y) <= LongestSide, "its size is out of range");
    sprite.PixelSize = size;
    if (const Json* field = entry.Find("field"))
        record.Field = field->AsString();

    sprite.PixelsPerUnit = entry["pixelsPerUnit"].AsFloat();
    // isnormal turns away infinity and subnormal numbers such as 1e-40, which the comparison with
    // 0 alone would let through.
    Require(sprite.PixelsPerUnit > 0 && std::isnormal(sprite.PixelsPerUnit), "pixelsPerUnit must be above 0");
    if (const Json* pivot = entry.Find("pivot"))
        sprite.Pivot = PairOf(*pivot);
    if (const Json* border = entry.Find("border"))
        sprite.Border = BorderOf(*border, size);
    if (const Json* collider = entry.Find("collider")) {
        std::ranges::transform(collider->AsArray(), std::back_inserter(sprite.Collider), PairOf);
        // The 8 in the message is MostColliderPoints written out, so a new limit has to be set in
        // both places.
        Require(sprite.Collider.size() >= 3 && sprite.Collider.size() <= MostColliderPoints,
                "a collider has 3 to 8 points");
    }
    return record;
}

/// Makes the sprites of one bundle, which share a texture where they name the same image.
class SpriteReader {
public:
    explicit SpriteReader(std::shared_ptr<const Archive> archive) : _archive(std::move(archive)) {}

    Sprite Make(const Bundle::SpriteRecord& record) {
        // Works on a copy, since the record may stay with the caller for the next opening and must
        // remain without textures.
        SpriteData sprite = record.Data;
        const Vec2i size(sprite.PixelSize);
        sprite.Image = TextureOf(record.Image, size);
        if (!record.Field.empty())
            sprite.Field = TextureOf(record.Field, size);
        return Sprite(std::move(sprite));
    }

private:
    std::shared_ptr<Texture> TextureOf(const std::string& image, Vec2i size) {
        Require(_archive->Has(image), "there is no " + image);
        // A reference into the map, so that the texture made below is kept for the next sprite
        // that names this image.
        std::shared_ptr<Texture>& texture = _textures[image];
        if (!texture)
            texture = std::make_shared<Texture>(size, [archive = _archive, image](int halvings) {
                // Has was true when the texture was made, and Read gives none only for an absent
                // entry, so there is a value to take. Read stays outside the try because its own
                // errors name the file already.
                const std::string bytes = archive->Read(image).value();
                try {
                    return Bitmap::Decode({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()},
                                          halvings);
                } catch (const std::runtime_error& error) {
                    archive->Fail(fmt::format("{}: {}", image, error.what()));
                }
            });
        return texture;
    }

    std::shared_ptr<const Archive> _archive;
    std::map<std::string, std::shared_ptr<Texture>> _textures;
};

} // namespace

Bundle::Bundle(const std::filesystem::path& file) : _archive(std::make_shared<Archive>(file)) {
    SpriteRecords records;
    MakeSprites(records);
}

Bundle::Bundle(const std::filesystem::path& file, SpriteRecords& records) : _archive(std::make_shared<Archive>(file)) {
    MakeSprites(records);
}

void Bundle::MakeSprites(SpriteRecords& records) {
    // Filled records make the list unnecessary, so it is not even unpacked. An archive without
    // sprites.json is a valid bundle with no sprites.
    const std::optional<std::string> text = records.empty() ? _archive->Read("sprites.json") : std::nullopt;
    if (records.empty() && !text)
        return;
    // Tells the error message how far the work had come: the list itself at first, then the sprite
    // in hand.
    std::string place = "sprites.json";
    try {
        SpriteRecords read;
        if (records.empty()) {
            const Json list = Json::Parse(*text);
            // The list is kept for as long as the game runs, so it takes no more room than its records.
            read.reserve(list.AsObject().size());
            for (const auto& [name, entry] : list.AsObject()) {
                place = name;
                read.push_back(RecordOf(name, entry));
            }
        }
        SpriteReader reader(_archive);
        // Both arms are lvalues of one type, so the loop walks the chosen list without copying it.
        for (const SpriteRecord& record : records.empty() ? read : records) {
            place = record.Data.Name;
            // If a name comes twice, emplace leaves the first sprite in place.
            _sprites.emplace(record.Data.Name, reader.Make(record));
        }
        // Only a list that made every sprite is kept.
        if (records.empty())
            records = std::move(read);
    } catch (const std::exception& error) {
        _archive->Fail(fmt::format("{}: {}", place, error.what()));
    }
}

Sprite Bundle::FindSprite(std::string_view name) const {
    const auto found = _sprites.find(name);
    return found == _sprites.end() ? Sprite() : found->second;
}

std::optional<std::string> Bundle::ReadDocument(std::string_view name) const {
    return _archive->Read(std::string(name));
}

std::vector<std::string> Bundle::Entries() const {
    return _archive->Entries();
}

} // namespace engine
