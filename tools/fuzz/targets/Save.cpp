// The save as the game reads it at launch. Whatever the stored text holds, the game starts; a text that it cannot read
// is kept aside unchanged; and what it writes back reads again as the same document, so nothing is lost by playing on.

#include "engine/base/Global.h"
#include "engine/storage/Preferences.h"
#include "fuzz/Fuzzing.h"
#include "game/core/config/LocalParamsService.h"
#include "game/core/save/CoreBufferedStorage.h"

using game::CoreBufferedStorage;

namespace {

const game::Params& PackagedParams() {
    static const game::LocalParamsService service = [] {
        game::LocalParamsService packaged;
        packaged.Initialize({.Packaged = fuzz::SourceFile("content/config/default.json")});
        return packaged;
    }();
    return *service.Get();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::SetUp();
    const game::Params& params = PackagedParams();
    engine::Preferences& preferences = engine::Service<engine::Preferences>();
    const std::string stored(fuzz::TextOf(data, size));
    preferences.DeleteAll();
    preferences.SetString(CoreBufferedStorage::ContentKey, stored);

    CoreBufferedStorage storage;
    storage.Init(params);
    const bool unreadable = preferences.HasKey(CoreBufferedStorage::UnreadableKey);
    if (unreadable && preferences.GetString(CoreBufferedStorage::UnreadableKey) != stored)
        fuzz::Fail("An unreadable save was not kept as it was.");

    const std::string written = storage.ExportRuntime();
    preferences.SetString(CoreBufferedStorage::ContentKey, written);
    storage.Inflate();
    if (!unreadable && preferences.HasKey(CoreBufferedStorage::UnreadableKey))
        fuzz::Fail("The game cannot read the save that it wrote.");
    if (storage.ExportRuntime() != written)
        fuzz::Fail("The save changes each time that it is read and written again.");
    return 0;
}
