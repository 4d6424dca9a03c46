/*
 * Keeps one context alive across scene loads and gives it out through Instance. Init goes in order
 * of need: the logger, then the configuration, then the storage that is set up from it.
 */
#include "game/core/startup/TransitiveContextLinks.h"

#include "engine/base/Global.h"
#include "engine/content/ContentLibrary.h"
#include "engine/scene/Scenes.h"
#include "game/board/levels/LevelsPreloader.h"
#include "game/core/config/Params.h"
#include "game/core/logging/Logger.h"
#include "game/sdk/YebKit.h"

namespace game {
namespace {

struct LiveContext {
    Ref<TransitiveContextLinks> Links;
};

} // namespace

Ref<TransitiveContextLinks> TransitiveContextLinks::Instance() {
    return Global<LiveContext>().Links;
}

void TransitiveContextLinks::Init() {
    // A second context does not replace the first; it logs an error and leaves its own services
    // uninitialized.
    if (Instance())
        return Logger::ErrorBy(*this, "already initialized");
    Scenes::KeepAcrossLoads(*this);
    Global<LiveContext>().Links = *this;
    _loggerService.Initialize();
    _paramsService.Initialize(
        YebKit::gameConfig().Layers(Service<ContentLibrary>().ReadText(ParamsLayers::PackagedFile).value_or("")));
    _storage.Init(*_paramsService.Get());
    // Comes last because it needs both the levels setup from the configuration and the initialized
    // storage.
    _levelsPreloader = MakeOwned<LevelsPreloader>(_paramsService.Get()->LevelsSetup, _storage.Storage(),
                                                  BundlesHandler::FromCatalogue());
}

Task<> TransitiveContextLinks::PreloadScene() {
    return _levelsPreloader->Preload();
}

} // namespace game
