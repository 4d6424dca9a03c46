#pragma once

#include "engine/scene/SceneNode.h"
#include "game/core/config/LocalParamsService.h"
#include "game/core/logging/LoggerService.h"
#include "game/core/save/CoreBufferedStorage.h"

namespace game {

class LevelsPreloader;

/// What lasts from the first preload until the game quits: the logger, the configuration, the save and level content.
class TransitiveContextLinks final : public Component {
public:
    explicit TransitiveContextLinks(bool verbose) : _loggerService(verbose) {}

    static Ref<TransitiveContextLinks> Instance();

    void Init();
    /// Gets the content of the next levels ready.
    Task<> PreloadScene();

    const LoggerService& GetLoggerService() const { return _loggerService; }
    const LocalParamsService& ParamsService() const { return _paramsService; }
    CoreBufferedStorage& Storage() { return _storage; }
    LevelsPreloader& GetLevelsPreloader() const { return *_levelsPreloader; }

private:
    LoggerService _loggerService;
    LocalParamsService _paramsService;
    CoreBufferedStorage _storage;
    Owned<LevelsPreloader> _levelsPreloader;
};

} // namespace game
