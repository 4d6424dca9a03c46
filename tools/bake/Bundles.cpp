/*
 * Gathers sheets and levels into named bundles, zips each bundle and writes the catalogue that
 * lists them. Levels are baked in parallel into separate slots and merged into their bundles
 * afterwards; the zips are then written in parallel too. A zip's file is named for the hash of its
 * bytes, so an unchanged bundle keeps its file. Files that the catalogue does not list are removed
 * last, once the new ones and the catalogue are in place.
 */
#include "bake/Bundles.h"

#include "bake/BakedLevel.h"
#include "bake/Parallel.h"
#include "bake/Zip.h"

#include <fmt/format.h>
#include <set>

namespace bake {
namespace {

constexpr size_t PackagedLevels = 12;
constexpr size_t LevelsPerRemoteBundle = 5;

struct Bundle {
    bool Remote = false;
    bake::Sprites Sprites;
    // Asset name to JSON.
    std::map<std::string, std::string> Documents;
};

using Bundles = std::map<std::string, Bundle>;

// A level's bundle follows from its position alone, so adding one level leaves the other bundles' bytes as they are.
std::string RegularBundleName(size_t position) {
    if (position < PackagedLevels)
        return "levels-001";
    // The number is that of the bundle's first position, counted from 1: positions 12 to 16 give
    // levels-013, and 17 starts levels-018.
    return fmt::format("levels-{:03}", position - (position - PackagedLevels) % LevelsPerRemoteBundle + 1);
}

void AddLevels(Bundles& bundles, const Content& content, const Studio& studio) {
    std::vector<std::pair<const Level*, Bundle*>> jobs;
    const auto add = [&](const PlannedLevel& planned, const std::string& bundle, bool remote) {
        const Level* level = content.Find(planned.Id);
        // A planned level without a file is skipped but still uses up its position, so adding the
        // file later moves no other level. The pointers stay good while more bundles are added,
        // because a map does not move its elements.
        if (level)
            jobs.emplace_back(level, &bundles.try_emplace(bundle, Bundle{remote}).first->second);
    };
    for (const PlannedLevel& level : content.Plan.Special)
        add(level, "event-" + level.Id, false);
    for (size_t i = 0; i < content.Plan.Regular.size(); ++i) {
        add(content.Plan.Regular[i], RegularBundleName(i), i >= PackagedLevels);
    }

    std::vector<BakedLevel> baked(jobs.size());
    // Each task writes only its own slot. Several levels can share a bundle, so the bundles are
    // filled below, on one thread.
    ForEachInParallel(jobs.size(), [&](size_t i) { baked[i] = BakeLevel(*jobs[i].first, studio); });
    for (size_t i = 0; i < jobs.size(); ++i) {
        jobs[i].second->Documents["levels/" + baked[i].Id] = ToJson(baked[i]);
        jobs[i].second->Sprites.merge(baked[i].Sprites);
    }
}

Path PathOf(const CatalogueEntry& entry, const Path& out) {
    // Writing and cleaning up both take their paths from here, so a file just written is
    // recognised as listed.
    return out / (entry.Remote ? "bundles" : "packaged") / (entry.Sha256 + ".zip");
}

CatalogueEntry Write(const std::string& name, const Bundle& bundle, const Path& out) {
    CatalogueEntry entry{.Name = name, .Remote = bundle.Remote};
    std::map<std::string, std::string> files{{"sprites.json", ToJson(bundle.Sprites)}};
    for (const auto& [spriteName, sprite] : bundle.Sprites) {
        // The name comes from the image's bytes, so sprites with equal images add a single file.
        files.try_emplace(ImageFileName(sprite.Image), sprite.Image);
        if (!sprite.Field.empty())
            files.try_emplace(ImageFileName(sprite.Field), sprite.Field);
    }
    for (const auto& [asset, json] : bundle.Documents) {
        files[asset + ".json"] = json;
        entry.Assets.push_back(asset);
    }
    const std::string zip = Zip(files);
    // The hash must be set before PathOf is called, as it forms the file's name.
    entry.Sha256 = Sha256(zip);
    entry.Size = zip.size();
    WriteFile(PathOf(entry, out), zip);
    return entry;
}

void RemoveUnlisted(const std::vector<CatalogueEntry>& catalogue, const Path& out) {
    std::set<Path> listed;
    for (const CatalogueEntry& entry : catalogue)
        listed.insert(PathOf(entry, out));
    for (const Path& folder : {out / "packaged", out / "bundles"}) {
        // Both folders exist afterwards, even when a bake puts nothing in one of them.
        std::filesystem::create_directories(folder);
        for (const Path& file : ListFiles(folder, ".zip")) {
            if (!listed.contains(file))
                std::filesystem::remove(file);
        }
    }
}

} // namespace

std::vector<CatalogueEntry> WriteBundles(const Content& content, const Studio& studio, const Path& out) {
    Bundles bundles;
    // Sheets assign the contents of their bundles while levels add to theirs, so the sheets go
    // first.
    for (const Sheet& sheet : content.Sheets) {
        BakedSheet baked = sheet.Bake(studio);
        bundles[sheet.Name].Sprites = std::move(baked.Sprites);
        bundles[sheet.Name].Documents = std::move(baked.Documents);
    }
    AddLevels(bundles, content, studio);

    std::vector<CatalogueEntry> catalogue(bundles.size());
    ForEachInParallel(bundles.size(), [&](size_t i) {
        // The map does not change while the tasks run. Each task fills the slot of its bundle's
        // index, so the catalogue is in name order whichever task ends first.
        const auto& [name, bundle] = *std::next(bundles.begin(), static_cast<std::ptrdiff_t>(i));
        catalogue[i] = Write(name, bundle, out);
    });
    WriteFile(out / "catalogue.json", ToJson(catalogue));
    RemoveUnlisted(catalogue, out);
    return catalogue;
}

} // namespace bake
