/*
 * Finds a result by the hash of its recipe and the tool versions, and calls make only when no
 * intact entry is on disk. An entry is a checksum in hex followed by the blobs, each behind its
 * length; Pack writes this form and Load verifies it before taking it apart.
 */
#include "bake/Cache.h"

#include "bake/art/Svg.h"
#include "bake/art/Webp.h"

#include <fmt/format.h>
#include <optional>

namespace bake {
namespace {

constexpr size_t ChecksumLength = 64;
constexpr size_t LengthDigits = 10;

std::string Pack(const Cache::Blobs& blobs) {
    std::string body;
    // The length is padded on the left to ten characters, so a blob of 5 bytes follows nine spaces
    // and a 5.
    for (const std::string& blob : blobs)
        body += fmt::format("{:{}}{}", blob.size(), LengthDigits, blob);
    return Sha256(body) + body;
}

// Nothing for an entry that is missing or damaged: it is simply made again.
std::optional<Cache::Blobs> Load(const Path& path) try {
    const std::string bytes = ReadFile(path);
    // For a file shorter than the checksum substr throws, which the handler below also turns into
    // a miss.
    if (!bytes.starts_with(Sha256(std::string_view(bytes).substr(ChecksumLength))))
        return std::nullopt;
    Cache::Blobs blobs;
    for (size_t at = ChecksumLength; at < bytes.size(); at += LengthDigits + blobs.back().size()) {
        // stoul skips the padding spaces. The loop's step then uses the blob just added to reach
        // the next length.
        blobs.push_back(bytes.substr(at + LengthDigits, std::stoul(bytes.substr(at, LengthDigits))));
    }
    return blobs;
} catch (const std::exception&) {
    return std::nullopt;
}

} // namespace

Cache::Cache(Path folder)
    : _folder(std::move(folder)),
      _toolVersions(fmt::format("{} {} {} ", BAKE_ART_CODE_HASH, SvgRendererVersion(), WebpEncoderVersion())) {}

Cache::Blobs Cache::Get(std::string_view recipe, const std::function<Blobs()>& make) const {
    const std::string key = Sha256(_toolVersions + std::string(recipe));
    const Path path = _folder / key.substr(0, 2) / key.substr(2);
    if (auto blobs = Load(path))
        return std::move(*blobs);
    Blobs blobs = make();
    WriteFile(path, Pack(blobs));
    return blobs;
}

} // namespace bake
