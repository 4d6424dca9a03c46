#pragma once

#include <cstdint>
#include <span>

#include "engine/content/Bundle.h"

namespace engine {

/// One line of the catalogue.
struct BundleInfo {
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

    std::span<const BundleInfo> Catalogue() const { return _catalogue; }
    /// Null when the catalogue has none.
    const BundleInfo* FindBundle(std::string_view name) const;
    const BundleInfo* FindBundleWith(std::string_view asset) const;

    /// A bundle that is packaged, installed or was mounted; null when it has to be fetched. Throws ContentError.
    std::shared_ptr<const Bundle> Open(const BundleInfo& info);
    /// Opens a fetched copy of a bundle, once its size and digest are found to be right. Throws ContentError.
    std::shared_ptr<const Bundle> Mount(const BundleInfo& info, const std::filesystem::path& file);

    /// From the packaged bundles; see Sprite::Named.
    Sprite FindSprite(std::string_view name);

private:
    std::filesystem::path _folder;
    std::filesystem::path _bundlesFolder;
    std::vector<BundleInfo> _catalogue;
    std::map<std::string, std::shared_ptr<const Bundle>> _open;
    std::map<std::string, Sprite, std::less<>> _packagedSprites;
    /// Packaged bundles are opened in the catalogue's order, and only as far as a sprite has been looked for.
    std::size_t _searchedBundles = 0;
};

} // namespace engine
