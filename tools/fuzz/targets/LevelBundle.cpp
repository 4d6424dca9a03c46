// A level bundle as the content layer opens it: the zip, its list of sprites, each level that it holds and the image
// of a level's icon. Whatever the file holds, the bundle and its levels open or give a ContentError.
//
// A changed byte inside an entry fails its checksum, so most mutations change one entry and pack the zip again, which
// lets them reach the documents; the rest change the zip as it stands.

#include <cstring>
#include <random>

#include "bake/Zip.h"
#include "drive/TempFolder.h"
#include "engine/base/EnumNames.h"
#include "engine/content/Archive.h"
#include "engine/content/Bundle.h"
#include "engine/render/Texture.h"
#include "fuzz/Fuzzing.h"
#include "game/board/levels/Level.h"

using engine::ContentError;

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

constexpr std::string_view LevelsFolder = "levels/";
constexpr std::string_view LevelSuffix = ".json";

void Decode(const engine::Sprite& sprite) {
    if (sprite)
        sprite.Data().Image->GetSource()(0);
}

std::optional<game::LevelId> LevelNamed(std::string_view entry) {
    if (!entry.starts_with(LevelsFolder) || !entry.ends_with(LevelSuffix))
        return std::nullopt;
    entry.remove_prefix(LevelsFolder.size());
    entry.remove_suffix(LevelSuffix.size());
    return engine::ParseEnum<game::LevelId>(entry);
}

void ReadLevels(const std::shared_ptr<const engine::Bundle>& bundle) {
    for (const std::string& entry : bundle->Entries()) {
        if (const std::optional<game::LevelId> id = LevelNamed(entry)) {
            try {
                Decode(game::Level::Read(bundle, *id).SdfLevelSprite);
            } catch (const ContentError&) {
            }
        }
    }
}

const drive::TempFolder& Scratch() {
    static const drive::TempFolder scratch;
    return scratch;
}

/// Mutates one entry of the zip in `data` and packs it again; none when that is no zip, or cannot be packed again, or
/// packs too large.
std::optional<std::string> MutatedEntry(const std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                        std::minstd_rand& random) {
    std::map<std::string, std::string> files;
    try {
        const engine::Archive archive(Scratch().Write("mutating.zip", fuzz::TextOf(data, size)));
        for (const std::string& name : archive.Entries())
            files[name] = archive.Read(name).value_or("");
    } catch (const ContentError&) {
        return std::nullopt;
    }
    if (files.empty())
        return std::nullopt;
    std::string& bytes = std::next(files.begin(), random() % files.size())->second;
    const std::size_t room = bytes.size() + maxSize - std::min(size, maxSize);
    const std::size_t used = bytes.size();
    bytes.resize(room);
    bytes.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(bytes.data()), used, room));
    std::string packed;
    try {
        packed = bake::Zip(files);
    } catch (const std::runtime_error&) {
        // The game may read names that the packer refuses; the whole zip is mutated instead.
        return std::nullopt;
    }
    return packed.size() <= maxSize ? std::optional(std::move(packed)) : std::nullopt;
}

} // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    constexpr unsigned WholeZipShare = 4;
    std::minstd_rand random(seed);
    if (random() % WholeZipShare != 0)
        if (const std::optional<std::string> packed = MutatedEntry(data, size, maxSize, random)) {
            std::memcpy(data, packed->data(), packed->size());
            return packed->size();
        }
    return LLVMFuzzerMutate(data, size, maxSize);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::SetUp();
    const std::string file = Scratch().Write("bundle.zip", fuzz::TextOf(data, size));
    try {
        const auto bundle = std::make_shared<const engine::Bundle>(file);
        ReadLevels(bundle);
        if (!bundle->Sprites().empty())
            Decode(bundle->Sprites().begin()->second);
    } catch (const ContentError&) {
    }
    return 0;
}
