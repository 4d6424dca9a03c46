/*
 * Maps the general settings to their JSON keys, with the hint times and sticker looks as nested
 * objects that describe themselves. The key strings are the document's format, so a member can be
 * renamed freely but its key can't without changing the documents too.
 */
#include "game/core/config/GeneralSettingsSetup.h"

#include "engine/json/JsonMapping.h"
#include "game/core/config/ConfigBounds.h"

namespace game {

void TutorialTimeEntry::Describe(JsonFields& fields) {
    // MaxLevel has no bound here, while the time below has a lower bound of 0.
    fields("maxLevel", MaxLevel);
    fields.AtLeast("time", Time, 0);
}

void StickerStateVisualConfig::Describe(JsonFields& fields) {
    fields.AtMost("regularStickerStateVisuals", RegularStickerStateVisuals, ConfigBounds::Parts);
}

void GeneralSettingsSetup::Describe(JsonFields& fields) {
    fields.AtMost("tutorialTimeEntry", TutorialTimeEntry, ConfigBounds::Parts);
    fields("stickerStateVisualConfig", StickerStateVisualConfig);
    fields("enableSmallTrashButton", EnableSmallTrashButton);
    fields("enableBlinkVFX", EnableBlinkVFX);
    fields("enableShadow", EnableShadow);
    fields("rateUsLevel", RateUsLevel);
    fields("noAdsCompleteLevelCount", NoAdsCompleteLevelCount);
}

} // namespace game
