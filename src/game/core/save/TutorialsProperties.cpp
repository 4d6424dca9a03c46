/*
 * Maps the tutorial steps to and from JSON. Each step has its own key, so one tutorial's progress
 * is stored independently of the others.
 */
#include "game/core/save/TutorialsProperties.h"

#include "engine/json/JsonMapping.h"

namespace game {

void TutorialsProperties::Describe(JsonFields& fields) {
    fields("hintTutorial", HintTutorial);
    fields("eventSceneBattlePassTutorial", EventSceneBattlePassTutorial);
    fields("eventSceneStickerBookTutorial", EventSceneStickerBookTutorial);
    fields("eventScenePopupTutorial", EventScenePopupTutorial);
    fields("deliveryTutorial", DeliveryTutorial);
    fields("deliveryPopupTutorial", DeliveryPopupTutorial);
}

} // namespace game
