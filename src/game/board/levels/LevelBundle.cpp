/*
 * Hands out shared levels and reads one from the bundle only when nobody holds it any more. The
 * map has weak pointers, so it keeps no level alive itself.
 */
#include "game/board/levels/LevelBundle.h"

#include "engine/base/Global.h"
#include "engine/content/ContentLibrary.h"
#include "game/board/levels/Level.h"

namespace game {

void LevelBundle::Init(const std::vector<LevelId>& levels) {
    // Each level keeps the file open for the next.
    std::shared_ptr<const Level> last;
    for (const LevelId id : levels)
        last = GetLevel(id);
}

std::shared_ptr<const Level> LevelBundle::GetLevel(LevelId id) {
    // An id asked for the first time gets an empty entry here, which locks to null like an expired
    // one.
    std::shared_ptr<const Level> level = _levels[id].lock();
    if (level)
        return level;
    std::shared_ptr<const Bundle> bundle = Service<ContentLibrary>().Open(_entry);
    if (!bundle)
        throw ContentError("The device has no sound copy of the bundle " + _entry.Name);
    level = std::make_shared<Level>(Level::Read(std::move(bundle), id));
    _levels[id] = level;
    return level;
}

} // namespace game
