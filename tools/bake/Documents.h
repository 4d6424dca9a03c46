#pragma once

#include "bake/Files.h"
#include "bake/Sprite.h"

#include <unordered_map>

// Every JSON document that the baker reads or writes.
namespace bake {

struct BakedLevel;

struct ArtworkPackage {
    Box View;
    // Name to SVG elements.
    std::unordered_map<std::string, std::string> Drawings;
};

struct PlannedLevel {
    std::string Id;
    // How many stickers its step tiers hand out.
    size_t TieredStickers = 0;
};

// The levels of the game's configuration, in play order.
struct LevelPlan {
    std::vector<PlannedLevel> Regular;
    std::vector<PlannedLevel> Special;
};

struct CatalogueEntry {
    std::string Name;
    std::string Sha256;
    size_t Size = 0;
    bool Remote = false;
    std::vector<std::string> Assets;
};

ArtworkPackage ReadArtworkPackage(const Path& file);
LevelPlan ReadLevelPlan(const Path& configuration);

// An image's file in a bundle is named for its bytes, so that sprites can share it.
std::string ImageFileName(const std::string& bytes);
std::string ToJson(const Sprites& sprites);
std::string ToJson(const BakedLevel& level);
std::string ToJson(const std::vector<CatalogueEntry>& catalogue);

} // namespace bake
