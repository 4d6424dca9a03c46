/*
 * Finds the bundles and files that ship with the game, and downloads the bundles that do not. The
 * constructor reads catalogue.json, and Open then works from an entry: a packaged bundle is opened
 * once and kept, while a remote one is looked for on disk and held only weakly. Fetch tries Open,
 * downloads if that gives nothing, has Cache check and store the bytes, and calls Open again, so a
 * fresh download is opened like an installed copy. FindSprite opens the packaged bundles one at a
 * time until the name turns up.
 */
#include "engine/content/ContentLibrary.h"

#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "engine/content/Archive.h"
#include "engine/content/Sha256.h"
#include "engine/json/Json.h"
#include "engine/net/Http.h"
#include "engine/net/Url.h"
#include "engine/storage/DataFolder.h"

namespace engine {

namespace {

constexpr const char* RemoteOrigin = "https://bundles.invalid/";
constexpr std::string_view CacheFolder = "bundles";
/// A bundle that cannot come within these fails, so that the caller's retry starts afresh. A phone on a poor line
/// still gets more than the least rate.
constexpr int BundleConnectSeconds = 15;
constexpr int BundleStallSeconds = 15;
constexpr int BundleLeastBytesPerSecond = 1024;

// The path within the data folder, shared by finding, writing and deleting so that they agree.
std::string CacheName(std::string_view file) {
    return fmt::format("{}/{}", CacheFolder, file);
}

CatalogueEntry ReadInfo(const Json& entry) {
    CatalogueEntry info{.Name = entry["name"].AsString(),
                        .Sha256 = entry["sha256"].AsString(),
                        .Size = std::uint64_t(entry["size"].AsInt64()),
                        .Remote = entry["remote"] == Json(true)};
    // The digest becomes a file name and part of an address.
    if (info.Sha256.size() != 2 * std::tuple_size_v<Sha256Digest> ||
        info.Sha256.find_first_not_of("0123456789abcdef") != std::string::npos)
        throw std::invalid_argument(info.Name + " has no valid sha256");
    if (const Json* assets = entry.Find("assets"))
        for (const Json& asset : assets->AsArray())
            info.Assets.push_back(asset.AsString());
    return info;
}

// Two lower-case digits for each byte, padded with a zero, so that the text can be compared with
// the catalogue's: a byte of 10 gives 0a.
std::string Sha256Of(std::span<const std::uint8_t> bytes) {
    return fmt::format("{:02x}", fmt::join(Sha256(bytes), ""));
}

// An error, such as a folder that may not be entered, counts as no file instead of throwing.
bool IsFile(const std::filesystem::path& path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

} // namespace

std::filesystem::path ContentLibrary::DefaultFolder() {
    // Goes up from the program's own folder: a program at /opt/game/bin/run gives
    // /opt/game/share/stickleback. read_symlink throws where the link cannot be read.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "stickleback";
}

// The default for _bundlesFolder is made from _folder, so _folder has to stay declared first in
// the class.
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
    // An absolute path would replace _folder in the join, and a ".." could climb out of it. Even
    // "a/../b", which stays inside, is refused.
    if (relative.has_root_path() || std::ranges::count(relative, "..") > 0 || !IsFile(_folder / relative))
        return std::nullopt;
    const std::ifstream file(_folder / relative, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream text;
    // An empty file sets the failbit of `text` here, but the result is still an empty string and
    // not none.
    text << file.rdbuf();
    return std::move(text).str();
}

// The pointer leads into _catalogue, which does not change after the constructor, so it holds as
// long as the library does.
const CatalogueEntry* ContentLibrary::FindBundle(std::string_view name) const {
    const auto found = std::ranges::find(_catalogue, name, &CatalogueEntry::Name);
    return found == _catalogue.end() ? nullptr : &*found;
}

const CatalogueEntry* ContentLibrary::FindBundleWith(std::string_view asset) const {
    const auto found = std::ranges::find_if(
        _catalogue, [&](const CatalogueEntry& info) { return std::ranges::count(info.Assets, asset) > 0; });
    return found == _catalogue.end() ? nullptr : &*found;
}

bool ContentLibrary::IsInstalled(const CatalogueEntry& info) const {
    std::error_code ignored;
    // For a missing file file_size gives the largest uintmax_t, which matches no real size. The
    // contents are not read here; FindSoundCopy checks those.
    return !info.Remote || std::filesystem::file_size(_bundlesFolder / info.FileName(), ignored) == info.Size;
}

std::shared_ptr<const Bundle> ContentLibrary::Open(const CatalogueEntry& info) {
    if (!info.Remote) {
        // If opening throws, the pointer in the map stays empty and the next call tries again.
        std::shared_ptr<const Bundle>& packaged = _packaged[info.Sha256];
        if (!packaged)
            packaged = std::make_shared<Bundle>(_folder / "packaged" / info.FileName());
        return packaged;
    }
    Remote& remote = _remote[info.Sha256];
    // Gives the bundle while somebody still holds it, and null once the last holder has let go.
    std::shared_ptr<const Bundle> bundle = remote.Open.lock();
    // The sprite records outlive the bundle. They are filed under the digest that FindSoundCopy
    // matches the file against, so they fit whichever copy is opened.
    if (!bundle)
        if (const std::optional<std::filesystem::path> file = FindSoundCopy(info))
            remote.Open = bundle = std::make_shared<Bundle>(*file, remote.Sprites);
    return bundle;
}

std::optional<std::filesystem::path> ContentLibrary::FindSoundCopy(const CatalogueEntry& info) {
    std::vector<std::filesystem::path> places = {_bundlesFolder / info.FileName()};
    if (const DataFolder* data = FindService<DataFolder>())
        places.push_back(std::filesystem::path(data->Root()) / CacheName(info.FileName()));
    for (const std::filesystem::path& file : places) {
        std::error_code ignored;
        // The size is compared first because it is cheap to get, while the digest needs the whole
        // file read.
        if (std::filesystem::file_size(file, ignored) != info.Size)
            continue;
        // A file is hashed once in a run, and after that goes by its size alone. Its name contains
        // the digest, so a verified path cannot stand for another bundle. insert gives the stored
        // path whether or not it was there before.
        if (_verified.contains(file) || Sha256Of(MappedFile(file).Bytes()) == info.Sha256)
            return *_verified.insert(file).first;
    }
    return std::nullopt;
}

// The entry is taken by value because the coroutine may still run after the caller's own entry is
// gone.
Task<std::shared_ptr<const Bundle>> ContentLibrary::Fetch(CatalogueEntry info, Callback<std::int64_t> onProgress) {
    if (std::shared_ptr<const Bundle> atHand = Open(info))
        co_return atHand;

    const std::string location = RemoteOrigin + info.FileName();
    HttpRequest request;
    // RewriteLocation has to be set before anything can be downloaded; without it the address is
    // empty.
    request.Url = RewriteLocation ? RewriteLocation(location) : "";
    request.MaxBytes = info.Size;
    request.ConnectSeconds = BundleConnectSeconds;
    request.StallSeconds = BundleStallSeconds;
    request.LeastBytesPerSecond = BundleLeastBytesPerSecond;
    if (!IsWebAddress(request.Url))
        throw ContentError(fmt::format("{}: there is no web address to fetch it from", info.Name));

    // The transfer is dropped with this coroutine.
    const Object transfer;
    const Future<HttpResponse> answer = Http::Send(
        transfer, request, {transfer, [onProgress](std::int64_t bytes, std::int64_t) { onProgress(bytes); }});
    const HttpResponse response = co_await answer;
    // The transfer's own error text is preferred; without one the status is the reason, as in
    // "HTTP 404".
    if (!response.Succeeded())
        throw ContentError(fmt::format(
            "{}: {}", info.Name, response.Error.empty() ? fmt::format("HTTP {}", response.Status) : response.Error));
    Cache(info, response.Body);
    // Reads the file just written and not the bytes in memory, so a copy that did not reach the
    // disk whole ends in the error below.
    if (std::shared_ptr<const Bundle> fetched = Open(info))
        co_return fetched;
    throw ContentError(fmt::format("{}: it cannot be read back from the download cache", info.Name));
}

void ContentLibrary::Cache(const CatalogueEntry& info, std::string_view bytes) {
    // Checked before the write, so that wrong bytes do not reach the cache.
    if (Sha256Of({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}) != info.Sha256)
        throw ContentError(fmt::format("{}: what came is not the bundle of the catalogue", info.Name));
    try {
        const DataFolder& data = Service<DataFolder>();
        // The name contains the digest, so a changed bundle lands beside its predecessor and not
        // over it.
        data.Write(CacheName(info.FileName()), bytes);
        // What an earlier version of the game fetched is of no more use.
        for (const std::string& file : data.List(CacheFolder))
            if (file != info.FileName() && std::ranges::count(_catalogue, file, &CatalogueEntry::FileName) == 0)
                data.Delete(CacheName(file));
    } catch (const StorageError& error) {
        throw ContentError(fmt::format("{}: {}", info.Name, error.what()));
    }
}

Sprite ContentLibrary::FindSprite(std::string_view name) {
    // Each round looks through the sprites gathered so far, then opens one more bundle. A name
    // that none of them has opens them all, but only once: later misses cost a single lookup.
    while (true) {
        if (const auto found = _packagedSprites.find(name); found != _packagedSprites.end())
            return found->second;
        if (_searchedBundles == _catalogue.size())
            return {};
        // The index moves on before the bundle is opened, so one that fails is logged once and not
        // tried again.
        const CatalogueEntry& info = _catalogue[_searchedBundles++];
        if (info.Remote)
            continue;
        try {
            // The pointer from Open is gone after this statement, but _packaged still holds the
            // bundle, so the reference stays valid.
            const auto& sprites = Open(info)->Sprites();
            // insert keeps what is there, so of two bundles with the same sprite name the earlier
            // in the catalogue wins.
            _packagedSprites.insert(sprites.begin(), sprites.end());
        } catch (const ContentError& error) {
            Log::Error(error.what());
        }
    }
}

} // namespace engine
