#include "game/devtools/SaveWipe.h"

#include "engine/async/Routine.h"
#include "engine/base/Global.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "game/core/logging/Logger.h"
#include "game/core/save/CoreBufferedStorage.h"
#include "game/core/startup/SceneIndex.h"

namespace game {
namespace {

// The scene's objects still hold records of the old document until the frame ends, so it is replaced only then.
Routine InflateAndReload(CoreBufferedStorage* storage) {
    co_await EndOfFrame();
    storage->Inflate();
    Scenes::Load(SceneIndex::Preload);
}

} // namespace

void WipeSaveAndStartAgain(CoreBufferedStorage& storage) {
    Preferences& preferences = Service<Preferences>();
    preferences.DeleteAll();
    if (!preferences.Flush())
        Logger::Error(
            "[Cheats]: the wiped preferences could not be written; the old ones come back at the next launch");
    Start(Process(), InflateAndReload(&storage));
}

} // namespace game
