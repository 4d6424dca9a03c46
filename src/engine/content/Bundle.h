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
    /// Checks the list of sprites, but decodes no image. Throws ContentError.
    explicit Bundle(const std::filesystem::path& file);

    /// Empty when it has none of that name.
    Sprite FindSprite(std::string_view name) const;
    const std::map<std::string, Sprite, std::less<>>& Sprites() const { return _sprites; }

    /// Such as "levels/Ocean.json"; none when it has no such entry. Throws ContentError when the entry is damaged.
    std::optional<std::string> ReadDocument(std::string_view name) const;
    /// The names of all its entries.
    std::vector<std::string> Entries() const;

private:
    std::shared_ptr<const Archive> _archive;
    std::map<std::string, Sprite, std::less<>> _sprites;
};

} // namespace engine
