#include "game/core/startup/PreloadScene.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/common/async/AsyncUtils.h"
#include "game/core/startup/SceneIndex.h"
#include "game/core/startup/TransitiveContextLinks.h"

namespace game {

Routine PreloadScene::Preload() {
    View.ProgressBar->SetValue(0);
    View.ProgressText->SetText("");
    // TODO(core): View.SupportButton opens YebKit's support page for "PreloadScene".
    if (!TransitiveContextLinks::Instance())
        ContextPrefab.Instantiate().Init();

    Task<> preload =
        AsyncUtils::SafeRun(TransitiveContextLinks::Instance()->PreloadScene(), "PreloadScene", "PreloadScene");
    co_await preload;
    Scenes::Load(SceneIndex::Game);
}

} // namespace game
