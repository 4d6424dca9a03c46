#include "drive/GameProbe.h"

#include "drive/View.h"
#include "engine/json/Json.h"

namespace drive {

// TODO(core): ask the game scene.
bool GameProbe::IsReady() {
    return true;
}

// TODO(core): the screen and the windows. TODO(board): the items.
void GameProbe::AddTo(View&) {}

// TODO(core): ask the persistent context.
engine::Json GameProbe::SaveDocument() {
    return nullptr;
}

} // namespace drive
