#pragma once

namespace game {

class CoreBufferedStorage;

/// Deletes every preference and starts the game scene again from a fresh save. The live document is read anew once
/// the frame's work is done, and no save point comes in between, so nothing of the old save is written back.
void WipeSaveAndStartAgain(CoreBufferedStorage& storage);

} // namespace game
