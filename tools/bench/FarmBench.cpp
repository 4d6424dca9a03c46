/*
 * Times a frame of the farm screen with all 36 cells planted. FillField writes the field into the
 * save, and FullField relaunches the game with it, opens the farm and lets it run for a while
 * before the timed loop. The allocation and draw call counters come from further frames after that
 * loop, so gathering them adds nothing to the measured time.
 */
#include <benchmark/benchmark.h>

#include "bench/FrameReport.h"
#include "drive/Staging.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/core/save/CoreProperties.h"
#include "game/farm/FarmController.h"
#include "game/farm/MetaManager.h"
#include "host/GameHost.h"

namespace bench {
namespace {

using namespace game;

constexpr int FieldSide = 6;
constexpr FarmResourceType Kinds[] = {FarmResourceType::PlantTomato, FarmResourceType::PlantWheat,
                                      FarmResourceType::PlantStrawberry, FarmResourceType::PlantPumpkin};

/// Every cell open and planted, a quarter each of four crops at every level, growing with their panels showing.
void FillField(CoreProperties& save) {
    save.FarmProperties.IsFarmOpened = true;
    save.FarmProperties.TutorialProperties.StartTutorialState = FarmStartTutorialState::Finished;
    save.FarmField.FieldPlantsProperties.clear();
    save.FarmField.PlantItemsProperties.clear();
    int index = 0;
    for (int row = 0; row < FieldSide; ++row)
        for (int column = 0; column < FieldSide; ++column, ++index) {
            // Turns the square into a diamond: its corners land on (-5, 0), (0, 5), (5, 0) and (0,
            // -5).
            const GridPosition at{row + column - 5, column - row};
            // 4 and 7 share no factor, so the first 28 plants are all different pairs of crop and
            // level.
            auto plant = std::make_shared<PlantProperties>(PlantProperties{.Index = index,
                                                                           .ItemID = {Kinds[index % 4], index % 7},
                                                                           .ResourceCount = index % 3,
                                                                           .State = PlantState::Growth,
                                                                           .WaterCount = 1 + index % 3});
            save.FarmField.PlantItemsProperties.push_back(plant);
            // The cell names its plant by index, so both lists must use the same one.
            save.FarmField.FieldPlantsProperties.push_back({at, CultureFieldState::Planted, index});
        }
}

/// A frame of the farm screen with a full field.
void FullField(benchmark::State& state) {
    drive::Driver driver;
    drive::RelaunchWithLevelsCompleted(driver, 4, FillField);
    driver.Press("Farm");
    driver.Wait(2);
    driver.Host().Loop().SetDrawing(true);
    for (auto _ : state)
        driver.RunFrames();
    ReportFrames(state, driver, [&] { driver.RunFrames(); });
    // Shows 36 if the filled save is the one in play.
    state.counters["plants"] = static_cast<double>(drive::Core().Save().FarmField.PlantItemsProperties.size());
}

BENCHMARK(FullField)->Name("Farm/Full")->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace bench
