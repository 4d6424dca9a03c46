#pragma once

#include "game/core/save/BookBoosterState.h"
#include "game/core/save/CollectionsProperties.h"
#include "game/core/save/DevCheatsProperties.h"
#include "game/core/save/EventsProperties.h"
#include "game/core/save/FarmFieldProperties.h"
#include "game/core/save/FarmProperties.h"
#include "game/core/save/GameFieldProperties.h"
#include "game/core/save/ItemBoosterProperties.h"
#include "game/core/save/LevelProperties.h"
#include "game/core/save/OfferProperties.h"
#include "game/core/save/QuestsProperties.h"
#include "game/core/save/ResourcesMovementsData.h"
#include "game/core/save/StatsProperties.h"
#include "game/core/save/TutorialsProperties.h"
#include "game/core/timers/Activity.h"
#include "game/shop/catalogue/Purchase.h"

namespace game {

struct Params;

/// The save document: everything about the player that outlives the process. Features change it directly, and may keep
/// references to its records, including those in a std::list or an OrderedMap.
///
/// Zeros are not written, so an initialiser here is what an absent member reads as, not what a new player starts with.
struct CoreProperties {
    /// Saves from before event energy start with this much.
    static constexpr int EventEnergyOfOlderSaves = 100;

    game::DevCheatsProperties DevCheatsProperties{};
    /// Only LocalActivityService changes these.
    std::vector<Activity> Activities{};
    /// When the document was last written.
    DateTime ExitDateTime{};

    /// The ledgers, which only ItemResourceManager changes.
    int EnergyCount = 0;
    int GemCount = 0;
    int EventEnergyCount = EventEnergyOfOlderSaves;
    int HintsCount = 0;
    OrderedMap<ItemResourceType, int> ItemResourceCounts{};

    int EnergyTutorialStage = 0;
    int StickerBookTutorialStage = 0;
    game::TutorialsProperties TutorialsProperties{};
    bool HasLaunchedBefore = false;
    bool VibrationsEnabled = false;

    /// Merges since the last item, water and coin drop.
    int MergeCounter = 0;
    int WaterMergeCounter = 0;
    int SoftMergeCounter = 0;

    /// Buys so far, which pick the next price; never read as negative.
    int GetMoreEnergyBuyCounter = 0;
    int GetMoreEventEnergyBuyCounter = 0;
    std::vector<Purchase> Purchases{};
    game::OfferProperties OfferProperties = game::OfferProperties::Fresh();

    OrderedMap<LevelCyclicId, game::LevelProperties> LevelProperties{};
    GameFieldProperties GameField{};
    ItemBoosterProperties PowerBoosterProperties{ItemResourceType::PowerBooster};
    ItemBoosterProperties AutoMergeBoosterProperties{ItemResourceType::AutoMergeBooster};
    ItemBoosterProperties TimeSkipBoosterProperties{ItemResourceType::TimeSkipBooster};
    std::list<BookBoosterState> BookBoosterStates{};

    game::DeliveryEventProperties DeliveryEventProperties = game::DeliveryEventProperties::Fresh();
    game::EventsProperties EventsProperties{};
    QuestsProperties QuestProperties{};
    game::CollectionsProperties CollectionsProperties{};
    game::FarmProperties FarmProperties{};
    FarmFieldProperties FarmField{};

    game::StatsProperties StatsProperties{};
    game::ResourcesMovementsData ResourcesMovementsData{};

    /// What "{}" reads as.
    CoreProperties();
    /// The document of a new player.
    explicit CoreProperties(const Params& parameters);
    CoreProperties(CoreProperties&&) noexcept;
    CoreProperties& operator=(CoreProperties&&) noexcept;
    ~CoreProperties();

    void Describe(JsonFields& fields);
};

} // namespace game
