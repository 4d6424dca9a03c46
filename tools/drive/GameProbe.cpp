#include "drive/GameProbe.h"

#include "drive/View.h"
#include "engine/base/TypeName.h"
#include "engine/json/JsonMapping.h"
#include "engine/scene/Scenes.h"
#include "game/common/hud/LoadingController.h"
#include "game/common/hud/UIHolder.h"
#include "game/common/windows/OverlayWindow.h"
#include "game/core/config/JsonDynamicSettings.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/core/save/CoreProperties.h"
#include "game/core/screens/BaseGameState.h"
#include "game/core/startup/TransitiveContextLinks.h"

namespace drive {

using namespace game;

bool GameProbe::IsReady() {
    const auto core = CoreContainer::Instance();
    return core && core->IsStarted() && !Scenes::IsLoadPending() &&
           !core->GameManager->UIHolder->LoadingController->IsLoading();
}

void GameProbe::AddTo(View& view) {
    for (const Ref<OverlayWindow>& window : Scenes::FindAll<OverlayWindow>())
        if (window->Node().IsActiveInHierarchy() && window->GetPopUpState() != PopUpState::Closed)
            view.Windows.push_back(TypeName(typeid(*window)));

    const auto core = CoreContainer::Instance();
    if (!core || !core->IsStarted())
        return;
    if (const auto screen = core->GameManager->GetCurrentState())
        view.Screen = screen->StateName();
    // TODO(board): the items.
}

Json GameProbe::SaveDocument() {
    const auto context = TransitiveContextLinks::Instance();
    return context ? ToJson(context->Storage().Storage(), JsonDynamicSettings::Local()) : Json(nullptr);
}

} // namespace drive
