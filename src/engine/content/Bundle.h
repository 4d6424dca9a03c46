#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/ContentError.h"
#include "engine/render/Sprite.h"

namespace engine {

class Archive;

/// A zip of sprites and documents, which stays compressed and mapped. Its sprites may outlive it.
class Bundle {
public:
    /// What its list says of one sprite, without the pixels.
    struct SpriteRecord {
        /// With no textures.
        SpriteData Data;
        std::string Image;
        /// Empty when it has no distance field.
        std::string Field;
    };
    using SpriteRecords = std::vector<SpriteRecord>;

    /// Checks the list of sprites, but decodes no image. Throws ContentError.
    explicit Bundle(const std::filesystem::path& file);
    /// The same, but takes the sprites from `records` when an earlier opening of this very file filled them, and
    /// fills them otherwise: reading the list is most of the cost of opening a bundle.
    Bundle(const std::filesystem::path& file, SpriteRecords& records);

    /// Empty when it has none of that name.
    Sprite FindSprite(std::string_view name) const;
    const std::map<std::string, Sprite, std::less<>>& Sprites() const { return _sprites; }

    /// Such as "levels/Ocean.json"; none when it has no such entry. Throws ContentError when the entry is damaged.
    std::optional<std::string> ReadDocument(std::string_view name) const;
    /// The names of all its entries.
    std::vector<std::string> Entries() const;

private:
    void MakeSprites(SpriteRecords& records);

    std::shared_ptr<const Archive> _archive;
    std::map<std::string, Sprite, std::less<>> _sprites;
};

} // namespace engine
