#include "engine/content/ContentLibrary.h"

#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <openssl/sha.h>

#include "engine/base/Log.h"
#include "engine/content/Archive.h"
#include "engine/json/Json.h"

namespace engine {

namespace {

BundleInfo ReadInfo(const Json& entry) {
    BundleInfo info{.Name = entry["name"].AsString(),
                    .Sha256 = entry["sha256"].AsString(),
                    .Size = std::uint64_t(entry["size"].AsInt64()),
                    .Remote = entry["remote"] == Json(true)};
    // The digest becomes a file name and part of an address.
    if (info.Sha256.size() != 2 * SHA256_DIGEST_LENGTH ||
        info.Sha256.find_first_not_of("0123456789abcdef") != std::string::npos)
        throw std::invalid_argument(info.Name + " has no valid sha256");
    if (const Json* assets = entry.Find("assets"))
        for (const Json& asset : assets->AsArray())
            info.Assets.push_back(asset.AsString());
    return info;
}

std::string Sha256Of(std::span<const std::uint8_t> bytes) {
    std::array<std::uint8_t, SHA256_DIGEST_LENGTH> digest;
    SHA256(bytes.data(), bytes.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

bool IsFile(const std::filesystem::path& path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

} // namespace

std::filesystem::path ContentLibrary::DefaultFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "stickleback";
}

ContentLibrary::ContentLibrary(std::filesystem::path shareFolder, std::filesystem::path bundlesFolder)
    : _folder(std::move(shareFolder)),
      _bundlesFolder(bundlesFolder.empty() ? _folder / "bundles" : std::move(bundlesFolder)) {
    try {
        const std::optional<std::string> text = ReadText("catalogue.json");
        if (!text)
            throw std::invalid_argument("cannot be read");
        const Json catalogue = Json::Parse(*text);
        std::ranges::transform(catalogue["bundles"].AsArray(), std::back_inserter(_catalogue), ReadInfo);
    } catch (const std::exception& error) {
        throw ContentError(fmt::format("{}: {}", (_folder / "catalogue.json").string(), error.what()));
    }
}

std::optional<std::string> ContentLibrary::ReadText(std::string_view path) const {
    const std::filesystem::path relative(path);
    if (relative.has_root_path() || std::ranges::count(relative, "..") > 0 || !IsFile(_folder / relative))
        return std::nullopt;
    const std::ifstream file(_folder / relative, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

const BundleInfo* ContentLibrary::FindBundle(std::string_view name) const {
    const auto found = std::ranges::find(_catalogue, name, &BundleInfo::Name);
    return found == _catalogue.end() ? nullptr : &*found;
}

const BundleInfo* ContentLibrary::FindBundleWith(std::string_view asset) const {
    const auto found = std::ranges::find_if(
        _catalogue, [&](const BundleInfo& info) { return std::ranges::count(info.Assets, asset) > 0; });
    return found == _catalogue.end() ? nullptr : &*found;
}

std::shared_ptr<const Bundle> ContentLibrary::Open(const BundleInfo& info) {
    if (const auto found = _open.find(info.Sha256); found != _open.end())
        return found->second;
    const std::filesystem::path file = (info.Remote ? _bundlesFolder : _folder / "packaged") / info.FileName();
    if (info.Remote && !IsFile(file))
        return nullptr;
    return _open.emplace(info.Sha256, std::make_shared<Bundle>(file)).first->second;
}

std::shared_ptr<const Bundle> ContentLibrary::Mount(const BundleInfo& info, const std::filesystem::path& file) {
    const MappedFile mapped(file);
    if (mapped.Bytes().size() != info.Size || Sha256Of(mapped.Bytes()) != info.Sha256)
        throw ContentError(fmt::format("{}: not the bundle {} of the catalogue", file.string(), info.Name));
    return _open.emplace(info.Sha256, std::make_shared<Bundle>(file)).first->second;
}

Sprite ContentLibrary::FindSprite(std::string_view name) {
    while (true) {
        if (const auto found = _packagedSprites.find(name); found != _packagedSprites.end())
            return found->second;
        if (_searchedBundles == _catalogue.size())
            return {};
        const BundleInfo& info = _catalogue[_searchedBundles++];
        if (info.Remote)
            continue;
        try {
            const auto& sprites = Open(info)->Sprites();
            _packagedSprites.insert(sprites.begin(), sprites.end());
        } catch (const ContentError& error) {
            Log::Error(error.what());
        }
    }
}

} // namespace engine
