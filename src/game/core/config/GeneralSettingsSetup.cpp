#include "game/core/config/GeneralSettingsSetup.h"

#include "engine/json/JsonMapping.h"

namespace game {

void TutorialTimeEntry::Describe(JsonFields& fields) {
    fields("maxLevel", MaxLevel);
    fields("time", Time);
}

void StickerStateVisualConfig::Describe(JsonFields& fields) {
    fields("regularStickerStateVisuals", RegularStickerStateVisuals);
}

void GeneralSettingsSetup::Describe(JsonFields& fields) {
    fields("tutorialTimeEntry", TutorialTimeEntry);
    fields("stickerStateVisualConfig", StickerStateVisualConfig);
    fields("enableSmallTrashButton", EnableSmallTrashButton);
    fields("enableBlinkVFX", EnableBlinkVFX);
    fields("enableShadow", EnableShadow);
    fields("rateUsLevel", RateUsLevel);
    fields("noAdsCompleteLevelCount", NoAdsCompleteLevelCount);
}

} // namespace game
