#pragma once

#include "game/core/config/BookStickingSetup.h"
#include "game/core/config/BoostersSetup.h"
#include "game/core/config/BubbleSetup.h"
#include "game/core/config/CollectionsSetup.h"
#include "game/core/config/EventsSetup.h"
#include "game/core/config/FarmSetup.h"
#include "game/core/config/GeneralSettingsSetup.h"
#include "game/core/config/ItemDropSetup.h"
#include "game/core/config/ItemResourcesSetup.h"
#include "game/core/config/LevelsSetup.h"
#include "game/core/config/QuestsSetup.h"
#include "game/core/config/StoneSetup.h"
#include "game/core/config/Store.h"

namespace game {

/// The configuration document in typed form, a member for each section.
struct RemoteParamsWrapper {
    game::LevelsSetup LevelsSetup{};
    BubbleSetup BubblesSetup{};
    game::StoneSetup StoneSetup{};
    game::GeneralSettingsSetup GeneralSettingsSetup{};
    game::BookStickingSetup BookStickingSetup{};
    game::Store Store{};
    game::ItemDropSetup ItemDropSetup{};
    game::ItemDropSetup WaterDropSetup{};
    game::ItemDropSetup SoftDropSetup{};
    game::BoostersSetup BoostersSetup{};
    game::ItemResourcesSetup ItemResourcesSetup{};
    game::FarmSetup FarmSetup{};
    game::QuestsSetup QuestsSetup{};
    game::EventsSetup EventsSetup{};
    game::CollectionsSetup CollectionsSetup{};

    void Describe(JsonFields& fields);
};

struct Placement {
    std::string Name{};
    bool Enabled = false;
    int StartsAfterSession = 0;
};

/// Every tunable number of the game. It is handed out const and lasts for the process, so readers may keep references.
struct Params : RemoteParamsWrapper {
    /// Not part of the document.
    std::vector<Placement> Ads{};
};

} // namespace game
