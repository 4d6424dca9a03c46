#include "drive/Staging.h"

#include "game/core/roots/CoreContainer.h"
#include "game/core/save/CoreBufferedStorage.h"

namespace drive {

game::CoreContainer& Core() {
    return *game::CoreContainer::Instance();
}

void RelaunchWithSave(Driver& driver, const std::function<void(game::CoreProperties&)>& edit) {
    driver.Ready();
    Core().OnApplicationLoadScene();
    edit(Core().Save());
    // A quit would be one more save point, and write the live board over the edit.
    Core().GetCoreBufferedStorage().Persist();
    driver.Kill();
    driver.Relaunch();
    driver.Ready();
}

} // namespace drive
