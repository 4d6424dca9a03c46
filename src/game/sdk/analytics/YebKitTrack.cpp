/*
 * Gives the game one set of tracking calls, which write a verbose log line and pass the event on
 * to YebKit. Resource changes in both directions share one helper, which is handed the native
 * calls to use. Sticker progress is thinned out before it is sent, and an opened pack is first
 * turned into JSON.
 */
#include "game/sdk/analytics/YebKitTrack.h"

#include "engine/base/Numeric.h"
#include "engine/json/Json.h"
#include "game/collections/PackOpenResult.h"
#include "game/core/logging/Logger.h"
#include "game/sdk/YebKit.h"

namespace game::YebKitTrack {
namespace {

template <class... Args>
void Note(fmt::format_string<Args...> format, Args&&... args) {
    // The check comes before the formatting, so no text is put together while verbose logging is
    // off. The arguments are still evaluated by the caller.
    if (Logger::IsVerbose())
        Logger::Info("[YebKitTrack] " + fmt::format(format, std::forward<Args>(args)...));
}

// Bundles the native calls of one direction, so that TrackResource need not ask whether it handles
// an income or an outcome.
struct Direction {
    const char* Name;
    NativeMethod<PKBridgeManager::CurrencyCall> Hard;
    NativeMethod<PKBridgeManager::CurrencyCall> Soft;
};

void TrackResource(const Direction& direction, ItemResourceType type, int amount, int total, const Text& place) {
    // Widened to 64 bits first, because the absolute value of the lowest int does not fit into an
    // int. The sign is dropped, so -5 and 5 are both reported as 5, and the direction alone tells
    // them apart.
    const int size = Saturate(std::abs(std::int64_t{amount}));
    // Energy goes through the soft currency calls, which are not given the place. Other types send
    // nothing to the native side, although the log line below is written for them too.
    if (type == ItemResourceType::Hard)
        direction.Hard(size, total, place);
    else if (type == ItemResourceType::Energy)
        direction.Soft(size, total);
    Note("Send event {} {} {} - total {}, place {}", type, direction.Name, size, total, place);
}

// Builds one entry for each dropped sticker, in the order of the drop. Rarity and pack type are
// sent as numbers, so renumbering those enums would change the meaning of the reported data.
Json AlbumPackOpenEventData(const PackOpenResult& result, const Text& source) {
    Json::Array entries;
    for (const StickerDropEntry& drop : result.DroppedStickers) {
        const Json sticker = Json::Object{{"id", drop.Sticker.Id},
                                          {"collectionId", drop.Sticker.CollectionId},
                                          {"setId", drop.Sticker.SetId},
                                          {"rarity", static_cast<int>(drop.Sticker.Rarity)}};
        entries.push_back(Json::Object{{"sticker", sticker}, {"isNew", drop.IsNew}, {"starsGained", drop.StarsGained}});
    }
    return Json::Object{{"source", source}, {"packType", static_cast<int>(result.PackId)}, {"dropEntries", entries}};
}

} // namespace

void TrackEvent(const Text& eventName) {
    Note("Send event {}", eventName);
    YebKit::trackEvent(eventName);
}

void TrackEvent(const Text& eventName, const Text& eventExtra1) {
    // This only warns; the event is still sent, with the empty placement.
    if ((eventName == "rewarded_offer" || eventName == "rewarded_pre_offer") && eventExtra1.empty())
        Log::Warning("[YebKitTrack] Empty rewarded placement for event " + eventName + ".");
    Note("Send event {} - {}", eventName, eventExtra1);
    YebKit::trackEvent(eventName, eventExtra1);
}

void TrackEvent(const Text& eventName, int eventParam1) {
    Note("Send event {}, param1 {}", eventName, eventParam1);
    YebKit::trackEvent(eventName, eventParam1);
}

void TrackEvent(const Text& eventName, int eventParam1, const Text& eventParam2, const Text& eventParam3) {
    Note("Send event {}, param1 {}, param2 {}, param3 {}", eventName, eventParam1, eventParam2, eventParam3);
    YebKit::trackEvent(eventName, eventParam1, eventParam2, eventParam3);
}

void TrackTagEvent(const Text& eventName, const Text& eventParam1, int eventParam2, int eventParam3,
                   const Text& eventParam4, const Text& eventParam5) {
    Note("Send event {}, param1 {}, param2 {}, param3 {}, param4 {}, param5 {}", eventName, eventParam1, eventParam2,
         eventParam3, eventParam4, eventParam5);
    YebKit::trackTagEvent(eventName, eventParam1, eventParam2, eventParam3, eventParam4, eventParam5);
}

void TrackBooster(const Text& eventName, const Text& boosterName) {
    Note("Send event {}, param1 {}", eventName, boosterName);
    YebKit::trackEvent(eventName, boosterName);
}

void TrackStickerBookHint(const Text& eventName) {
    TrackEvent(eventName);
}

void TrackLootBoxEvent(const Text& eventName, int boardIndex, ItemType kind) {
    Note("Send event {}, param1 {}, param2 {}", eventName, boardIndex, kind);
    // The kind is sent by its enumerator's name, so renaming an enumerator changes the event.
    YebKit::trackEvent(eventName, boardIndex, EnumName(kind));
}

void TrackEventCompleted(int levelIndex, const Text& levelName, int score) {
    Note("EventCompleted = {}", levelIndex);
    // The score goes before the name here, the other way round from this function's own
    // parameters.
    YebKit::trackEvent("event_completed", levelIndex, score, levelName);
}

void TrackLevelStarted(int levelIndex) {
    Note("LevelStarted = {}", levelIndex);
    YebKit::trackLevelStarted("", levelIndex);
}

void TrackLevelCompleted(int levelIndex, const Text& levelName, int score) {
    Note("LevelCompleted = {}", levelIndex);
    YebKit::trackLevelCompleted("", levelIndex, score, levelName);
}

void SendEventStickerCompletedProgress(int current, int max, const Text& levelName) {
    constexpr int Stride = 5;
    // Lets through the first step, every fifth one and the last: with a max of 12, events go out
    // at 1, 5, 10 and 12. A count of 0 or less, or above max, sends nothing.
    if (current > 0 && current <= max && (current == 1 || current % Stride == 0 || current == max))
        TrackEvent("completed_sticker_in_pack", current, levelName, "");
}

void TrackResourceIncome(ItemResourceType type, int amount, int total, const Text& place) {
    // The hard call has to come before the soft one, as in Direction. Both fields have the same
    // type, so the compiler would not notice a swap.
    TrackResource({"income", YebKit::trackHardIncome, YebKit::trackSoftIncome}, type, amount, total, place);
}

void TrackResourceOutcome(ItemResourceType type, int amount, int total, const Text& place) {
    TrackResource({"outcome", YebKit::trackHardOutcome, YebKit::trackSoftOutcome}, type, amount, total, place);
}

void TrackAlbumPackOpen(const PackOpenResult& result, const Text& source) {
    // Built outside the verbose check, because the event needs the same text as the log line.
    const Text json = AlbumPackOpenEventData(result, source).Dump(2);
    Note("Send event album_pack_open, param1 {}", json);
    YebKit::trackEvent("album_pack_open", json);
}

void TrackAlbumCategoryComplete(const Text& categoryName, int level) {
    Note("Send event album_category_completed, param1 {}, param2 {}", categoryName, level);
    // The level is turned into text because the category name takes the first slot and both values
    // are sent as text.
    YebKit::trackEvent("album_category_completed", categoryName, std::to_string(level));
}

} // namespace game::YebKitTrack
