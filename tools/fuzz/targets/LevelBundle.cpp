// A level bundle as the content layer opens it: the zip, its list of sprites, each level that it holds and the image
// of a level's icon. Whatever the file holds, the bundle and its levels open or give a ContentError.

#include "drive/TempFolder.h"
#include "engine/base/EnumNames.h"
#include "engine/content/Bundle.h"
#include "engine/render/Texture.h"
#include "fuzz/Fuzzing.h"
#include "game/board/levels/Level.h"

using engine::ContentError;

namespace {

constexpr std::string_view LevelsFolder = "levels/";
constexpr std::string_view LevelSuffix = ".json";

void Decode(const engine::Sprite& sprite) {
    if (sprite)
        sprite.Data().Image->GetSource()();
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool setUp = (fuzz::SetUp(), true);
    static const drive::TempFolder scratch;
    (void)setUp;
    const std::string file = scratch.Write("bundle.zip", fuzz::TextOf(data, size));
    try {
        const auto bundle = std::make_shared<const engine::Bundle>(file);
        ReadLevels(bundle);
        if (!bundle->Sprites().empty())
            Decode(bundle->Sprites().begin()->second);
    } catch (const ContentError&) {
    }
    return 0;
}
