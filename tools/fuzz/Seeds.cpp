// Writes the fuzz targets' first corpora from real content: stickleback-fuzz-seeds SHARE PREFERENCES OUT
//
// SHARE is a built share folder and PREFERENCES the store of a game that has been played. Each target gets a folder
// of OUT. What a target reads as it stands is only copied; the rest is made easier for mutations to reach into.

#include <filesystem>
#include <fstream>

#include "bake/Zip.h"
#include "engine/content/Archive.h"
#include "engine/json/Json.h"
#include "engine/storage/DataFolder.h"
#include "game/core/config/ConfigBounds.h"

using engine::Json;
namespace fs = std::filesystem;

namespace {

/// Images above this many bytes give their place to the bundle's smallest, so that a seed reads quickly.
constexpr std::size_t LargestImage = 4096;

void Write(const fs::path& file, std::string_view bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

// The save is a text inside the store's file.
void SaveSeeds(const fs::path& preferences, const fs::path& out) {
    const std::string store = engine::ReadWholeFile(preferences);
    Write(out / "preferences" / "played.json", store);
    Write(out / "save" / "played.json", Json::Parse(store)["q3.storage.bufferedCore"].AsString());
}

// The remote documents as the build makes them, and again with their topics as objects.
void RemoteSeeds(const fs::path& config, const fs::path& out) {
    for (const std::string name : {"everything-on", "variants"}) {
        const std::string text = engine::ReadWholeFile(config / (name + ".json"));
        Write(out / "remote-config" / (name + ".json"), text);
        Json document = Json::Parse(text);
        for (auto& [topic, value] : document.Find("game_settings")->AsObject())
            if (value.IsString() && value.AsString().starts_with('{'))
                value = Json::Parse(value.AsString());
        Write(out / "remote-config" / (name + "-objects.json"), document.Dump(1));
        if (const Json& look = document["game_settings"]["rii_config_ui"]; look.IsObject())
            Write(out / "sdk-documents" / (name + "-rii.json"), look.Dump(1));
    }
}

// Fills a list up to its bound with copies of its first element.
void Fill(Json& list, std::size_t bound) {
    list.AsArray().resize(bound, list.AsArray().at(0));
}

// The packaged shop, events, album, farm, quests and sticker book as a remote layer, with lists at their bounds and
// counts at their least, so that a mutation of one element or one digit crosses them.
void BoundsSeed(const fs::path& config, const fs::path& out) {
    Json packaged = Json::Parse(engine::ReadWholeFile(config / "default.json"));
    Fill(*packaged.Find("store")->Find("products")->AsArray().at(0).Find("contents"), game::ConfigBounds::Parts);
    Json& puzzle = *packaged.Find("store")->Find("offers")->Find("puzzleOffer");
    Json& pictures = *puzzle.Find("puzzleLevels");
    pictures.AsArray().at(0).Find("completeReward")->AsArray().at(0).Set("count", 0);
    Fill(pictures, game::ConfigBounds::Entries);
    for (const char* merges : {"mergesToSpawnNextPuzzle", "mergesToSpawnRVPuzzleItem"})
        puzzle.Set(merges, 1);
    packaged.Find("store")->Find("offers")->Find("halloweenFarmPackOffer")->Set("rVModificator", 0);
    for (Json& event : packaged.Find("eventsSetup")->Find("events")->AsArray())
        for (const char* merges : {"mergesPerSticker", "keyStickerStepsCount"})
            if (event.Find(merges))
                event.Set(merges, 1);
    Json& album = packaged.Find("collectionsSetup")->Find("collections")->AsArray().at(0);
    album.Find("completeReward")->AsArray().at(0).Set("count", 0);
    Fill(*album.Find("completeReward"), game::ConfigBounds::Parts);
    album.Set("pointsTillGoldPack", 1);
    for (Json& set : album.Find("setSetups")->AsArray())
        set.Find("rewards")->AsArray().at(0).Find("completeReward")->AsArray().at(0).Set("count", 0);
    Json& farm = *packaged.Find("farmSetup");
    farm.Set("farmUnlockLevel", 0);
    farm.Find("waterSetup")->Set("rechargeTime", 1);
    for (const char* cost : {"costAtLevel1", "anchorLevel", "costAtAnchorLevel"})
        farm.Find("farmLevelConfig")->Set(cost, 1);
    for (const char* water : {"waterOnFirstLevel", "waterCountAtTargetLevel"})
        farm.Find("farmLevelConfig")->Set(water, 0);
    packaged.Find("questsSetup")->Set("endlessQuestCompleteExperienceReward", 0);
    for (const char* gems : {"hardPerSticker", "multiplierCountCompletedReward"})
        packaged.Find("bookStickingSetup")->Set(gems, 0);
    Json layer = Json::Parse("{}");
    layer.Set("store", packaged["store"]);
    layer.Set("eventsSetup", packaged["eventsSetup"]);
    for (const char* section : {"collectionsSetup", "farmSetup", "questsSetup", "bookStickingSetup"})
        layer.Set(section, packaged[section]);
    Json document = Json::Parse(R"({"game_settings": {"initial_basket_count": 1, "max_stickers_in_field": 1}})");
    document.Find("game_settings")->Set("remote_params", layer.Dump());
    Write(out / "remote-config" / "at-the-bounds.json", document.Dump());
}

// Every packaged bundle with a level in it, with its large images swapped for its smallest.
void BundleSeeds(const fs::path& share, const fs::path& out) {
    const Json catalogue = Json::Parse(engine::ReadWholeFile(share / "catalogue.json"));
    for (const Json& entry : catalogue["bundles"].AsArray()) {
        const auto& assets = entry["assets"].AsArray();
        if (entry["remote"].AsBool() || assets.empty() || !assets[0].AsString().starts_with("levels/"))
            continue;
        const engine::Archive archive(share / "packaged" / (entry["sha256"].AsString() + ".zip"));
        std::map<std::string, std::string> files;
        std::string smallest;
        for (const std::string& name : archive.Entries()) {
            files[name] = archive.Read(name).value();
            if (name.ends_with(".webp") && (smallest.empty() || files[name].size() < smallest.size()))
                smallest = files[name];
        }
        for (auto& [name, bytes] : files)
            if (name.ends_with(".webp") && bytes.size() > LargestImage)
                bytes = smallest;
        Write(out / "level-bundle" / (entry["name"].AsString() + ".zip"), bake::Zip(files));
    }
}

} // namespace

int main(int count, char** arguments) {
    if (count != 4) {
        std::fprintf(stderr, "Usage: %s SHARE PREFERENCES OUT\n", arguments[0]);
        return 2;
    }
    const fs::path share = arguments[1];
    const fs::path out = arguments[3];
    try {
        SaveSeeds(arguments[2], out);
        RemoteSeeds(share / "config", out);
        BoundsSeed(share / "config", out);
        BundleSeeds(share, out);
        Write(out / "packaged-config" / "default.json", engine::ReadWholeFile(share / "config" / "default.json"));
        Write(out / "sdk-documents" / "prices.json", engine::ReadWholeFile(share / "config" / "prices.json"));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
