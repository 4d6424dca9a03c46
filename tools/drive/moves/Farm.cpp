#include <fmt/format.h>

#include "drive/GameProbe.h"
#include "drive/moves/Moves.h"

namespace drive::moves {
namespace {

constexpr double SettleSeconds = 0.4;
/// Turns on the farm with nothing to do before the bot lets time pass, and before it goes back to the board.
constexpr int IdleTurnsBeforeWaiting = 3;
constexpr int IdleTurnsBeforeLeaving = 12;
constexpr double WaitOnFarmSeconds = 40;
constexpr int HighestPlantLevel = 6;
/// However much there is to do, a visit ends after this many turns, so that the levels go on.
constexpr int TurnsPerVisit = 40;

std::vector<const SeenItem*> ItemsOf(const View& view, std::string_view type) {
    std::vector<const SeenItem*> found;
    for (const SeenItem& item : view.Items)
        if (item.Type == type)
            found.push_back(&item);
    return found;
}

/// The number on a counter that starts with the text, such as "27/30".
int Number(const View& view, const SeenButton& near) {
    for (const SeenText& text : view.Texts)
        if (glm::length(text.Centre - near.Centre) < 120 && !text.Text.empty() && std::isdigit(text.Text[0]))
            return std::atoi(text.Text.c_str());
    return 0;
}

int Coins(const View& view) {
    const SeenButton* coins = view.Button("Coins");
    return coins ? Number(view, *coins) : 0;
}

const SeenItem* Tool(const View& view, std::string_view name) {
    for (const SeenItem* item : ItemsOf(view, "Tool"))
        if (item->Level == name)
            return item;
    return nullptr;
}

bool Sweep(Driver& driver, const SeenItem& tool, const std::vector<const SeenItem*>& plants) {
    if (plants.empty())
        return false;
    driver.Down(1, tool.Centre);
    for (const SeenItem* plant : plants)
        for (int step = 1; step <= 6; ++step)
            driver.Move(1, tool.Centre + (plant->Centre - tool.Centre) * (static_cast<float>(step) / 6.0f));
    driver.Up(1);
    driver.Wait(SettleSeconds);
    return true;
}

/// The plants that hold a crop. A plant watered by itself grows its next crop at once, with the last one still on it.
std::vector<const SeenItem*> Holding(const View& view) {
    std::vector<const SeenItem*> plants;
    for (const SeenItem& item : view.Items)
        if (item.Type.starts_with("Plant") && item.Type != "PlantInitialGrowth" && item.Index > 0)
            plants.push_back(&item);
    return plants;
}

bool MergeOnFarm(Driver& driver, const View& view) {
    std::vector<const SeenItem*> plants;
    for (const SeenItem& item : view.Items)
        if (item.Type.starts_with("Plant") && item.Type != "PlantInitialGrowth" && item.Step < HighestPlantLevel)
            plants.push_back(&item);
    for (std::size_t a = 0; a < plants.size(); ++a)
        for (std::size_t b = a + 1; b < plants.size(); ++b)
            if (plants[a]->Level == plants[b]->Level && plants[a]->Step == plants[b]->Step) {
                driver.Drag(plants[a]->Centre, plants[b]->Centre, 0.5);
                driver.Wait(SettleSeconds);
                return true;
            }
    return false;
}

/// The seedling of a crop that an order asks for and that nothing on the field grows; else of a crop that has a plant
/// without a partner to merge with, so that its plants reach higher levels; else the cheapest.
const SeenItem* SeedlingToBuy(const View& view, int coins) {
    const SeenItem* cheapest = nullptr;
    const SeenItem* partner = nullptr;
    for (const SeenItem* seedling : ItemsOf(view, "Seedling")) {
        if (seedling->Index > coins)
            continue;
        const auto sameKind = [&](const SeenItem* item) { return item->Level == seedling->Level; };
        int grown = 0;
        for (const SeenItem& item : view.Items)
            grown += item.Type.starts_with("Plant") && sameKind(&item) ? 1 : 0;
        if (grown == 0 && std::ranges::any_of(ItemsOf(view, "Asked"), sameKind))
            return seedling;
        if (grown % 2 == 1 && !partner)
            partner = seedling;
        if (!cheapest || seedling->Index < cheapest->Index)
            cheapest = seedling;
    }
    return partner ? partner : cheapest;
}

bool Buy(Driver& driver, const View& view) {
    const int coins = Coins(view);
    if (!ItemsOf(view, "Soil").empty()) {
        if (const SeenItem* seedling = SeedlingToBuy(view, coins)) {
            driver.Tap(seedling->Centre);
            driver.Wait(SettleSeconds);
            return true;
        }
    }
    for (const SeenItem* cell : ItemsOf(view, "Cell"))
        if (cell->Index <= coins) {
            driver.Tap(cell->Centre);
            driver.Wait(0.2);
            driver.Tap(cell->Centre);
            driver.Wait(SettleSeconds);
            return true;
        }
    return false;
}

bool FarmWindows(Driver& driver, const View& view) {
    // Out of water, a video brings more.
    if (const SeenButton* video = view.Button("Video");
        video && video->Enabled && view.HasWindow("WaterMessagePopup")) {
        driver.Press("Video");
        driver.Wait(SettleSeconds);
        return true;
    }
    for (const char* name : {"Claim", "FreeSkip", "LetsGo"})
        if (const SeenButton* button = view.Button(name); button && button->Enabled) {
            driver.Press(name);
            driver.Wait(SettleSeconds);
            return true;
        }
    return false;
}

} // namespace

Move WorkTheFarm() {
    return [idle = 0, turns = 0, visitedAt = -1, looked = false](Driver& driver, const View& view) mutable {
        if (visitedAt < 0)
            visitedAt = GameProbe::CompletedLevels();
        if (view.Screen == "MergeGame") {
            // The first time, the farm button shows through the mask; later the bot looks in after each level that it
            // completes.
            const bool invited = view.HasWindow("FirstFarmClickTutorialController");
            const bool due = view.Windows.empty() && visitedAt != GameProbe::CompletedLevels();
            if ((invited || due) && view.Button("Farm")) {
                visitedAt = GameProbe::CompletedLevels();
                idle = turns = 0;
                looked = false;
                driver.Press("Farm");
                driver.Wait(1.5);
                return true;
            }
            return false;
        }
        if (view.Screen != "Farm")
            return false;
        if (FarmWindows(driver, view))
            return true;
        if (!view.Windows.empty())
            return false;
        if (++turns > TurnsPerVisit && view.Button("BackToGame")) {
            driver.Press("BackToGame");
            driver.Wait(1.5);
            return true;
        }
        const SeenButton* order = nullptr;
        for (const SeenButton& button : view.Buttons)
            if (button.Name == "Order" && button.Enabled)
                order = &button;
        if (order) {
            driver.Tap(order->Centre);
            driver.Wait(1.5);
            return true;
        }
        const SeenItem* hook = Tool(view, "Hook");
        const SeenItem* can = Tool(view, "Can");
        if ((hook && Sweep(driver, *hook, Holding(view))) ||
            (can && Sweep(driver, *can, ItemsOf(view, "PlantWatering"))) || MergeOnFarm(driver, view) ||
            Buy(driver, view)) {
            idle = 0;
            return true;
        }
        // Once a visit it looks at a growing plant, whose popup offers to skip the wait, as the tutorial shows.
        if (const auto growing = ItemsOf(view, "PlantGrowth"); !growing.empty() && !std::exchange(looked, true)) {
            driver.Tap(growing.front()->Centre);
            driver.Wait(SettleSeconds);
            return true;
        }
        ++idle;
        if (idle > IdleTurnsBeforeLeaving && view.Button("BackToGame")) {
            driver.Press("BackToGame");
            driver.Wait(1.5);
            return true;
        }
        if (idle > IdleTurnsBeforeWaiting)
            driver.Away(WaitOnFarmSeconds);
        else
            driver.Wait(1);
        return true;
    };
}

} // namespace drive::moves
