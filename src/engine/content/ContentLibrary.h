#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <span>

#include "engine/async/Task.h"
#include "engine/base/Callback.h"
#include "engine/content/Bundle.h"

namespace engine {

/// One line of the catalogue.
struct CatalogueEntry {
    std::string Name;
    /// 64 lower-case hexadecimal digits.
    std::string Sha256;
    std::uint64_t Size = 0;
    bool Remote = false;
    /// What it holds, such as "levels/Ocean".
    std::vector<std::string> Assets;

    std::string FileName() const { return Sha256 + ".zip"; }
};

/// What ships with the game: the catalogue of bundles, the packaged ones, fonts and other files. A host service.
class ContentLibrary {
public:
    /// Where the build puts the share folder, seen from the running program.
    static std::filesystem::path DefaultFolder();

    /// Reads the catalogue, or throws ContentError. Remote bundles that are installed are looked for in
    /// `bundlesFolder`, which is "bundles" in the share folder unless given.
    explicit ContentLibrary(std::filesystem::path shareFolder = DefaultFolder(),
                            std::filesystem::path bundlesFolder = {});

    const std::filesystem::path& Folder() const { return _folder; }
    /// A file in the share folder, such as "config/default.json"; none when it is absent or the path leads outside.
    std::optional<std::string> ReadText(std::string_view path) const;

    std::span<const CatalogueEntry> Catalogue() const { return _catalogue; }
    /// Null when the catalogue has none.
    const CatalogueEntry* FindBundle(std::string_view name) const;
    const CatalogueEntry* FindBundleWith(std::string_view asset) const;

    /// Whether it is packaged, or the bundles folder has a file of its name and size.
    bool IsInstalled(const CatalogueEntry& info) const;
    /// A bundle that is packaged, installed or in the download cache; null when it has to be fetched. A remote one is
    /// checked against its digest first, and is closed again when nobody holds it; what its list of sprites says is
    /// kept, so that opening it again costs little. Throws ContentError.
    std::shared_ptr<const Bundle> Open(const CatalogueEntry& info);
    /// The same, downloading it into the cache when the device has no sound copy. `onProgress` gets the bytes so far.
    /// Every failure is a ContentError, and leaves nothing behind.
    Task<std::shared_ptr<const Bundle>> Fetch(CatalogueEntry info, Callback<std::int64_t> onProgress);

    /// Turns a remote bundle's location, which names no real host, into the address to fetch it from.
    std::function<std::string(const std::string& location)> RewriteLocation;

    /// From the packaged bundles; see Sprite::Named.
    Sprite FindSprite(std::string_view name);

private:
    std::optional<std::filesystem::path> FindSoundCopy(const CatalogueEntry& info);
    void Cache(const CatalogueEntry& info, std::string_view bytes);

    std::filesystem::path _folder;
    std::filesystem::path _bundlesFolder;
    std::vector<CatalogueEntry> _catalogue;
    std::map<std::string, std::shared_ptr<const Bundle>> _packaged;
    struct Remote {
        std::weak_ptr<const Bundle> Open;
        Bundle::SpriteRecords Sprites;
    };

    std::map<std::string, Remote> _remote;
    /// Files whose digest has been found right in this run.
    std::set<std::filesystem::path> _verified;
    std::map<std::string, Sprite, std::less<>> _packagedSprites;
    /// Packaged bundles are opened in the catalogue's order, and only as far as a sprite has been looked for.
    std::size_t _searchedBundles = 0;
};

} // namespace engine
