#pragma once

#include "engine/json/JsonForward.h"
#include "game/Prelude.h"

namespace game {

/// The step that each tutorial of the sticker book and the events has reached.
struct TutorialsProperties {
    int HintTutorial = 0;
    int EventSceneBattlePassTutorial = 0;
    int EventSceneStickerBookTutorial = 0;
    int EventScenePopupTutorial = 0;
    int DeliveryTutorial = 0;
    int DeliveryPopupTutorial = 0;

    void Describe(JsonFields& fields);
};

} // namespace game
