#pragma once

#include <map>
#include <memory>
#include <vector>

#include "game/Prelude.h"
#include "game/board/levels/LevelId.h"

namespace engine {
struct CatalogueEntry;
}

namespace game {

struct Level;

/// The levels of a bundle that is on the device. Its file is open only while somebody holds one of them, so memory
/// does not grow with the number of levels played.
class LevelBundle {
public:
    explicit LevelBundle(const CatalogueEntry& entry) : _entry(entry) {}

    /// Reads every level once, so that an incomplete bundle is found out now. Throws ContentError.
    void Init(const std::vector<LevelId>& levels);
    /// Throws ContentError.
    std::shared_ptr<const Level> GetLevel(LevelId id);

private:
    const CatalogueEntry& _entry;
    std::map<LevelId, std::weak_ptr<const Level>> _levels;
};

} // namespace game
