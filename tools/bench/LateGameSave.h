/*
 * Builds a large save document from the game's parameters. Make starts from a fresh document and
 * passes it by reference through one step for each part, and each step adds its own records.
 * Level, plant, collection and quest ids come from the parameters, so these must be loaded and
 * hold enough entries. New guids and the current time go in, so two results differ even for the
 * same parameters.
 */
#pragma once

#include "game/core/config/Params.h"
#include "game/core/save/CoreProperties.h"

namespace bench {

/// Fills a document as a player's is after two passes over the levels, with a full board, farm and album.
class LateGameSave {
public:
    static game::CoreProperties Make(const game::Params& params) {
        game::CoreProperties save(params);
        AddLevels(save, params);
        AddBoard(save);
        AddFarm(save, params);
        AddAlbum(save, params);
        for (const game::Quest& quest : params.QuestsSetup.Quests)
            save.QuestProperties.CompletedQuests.push_back(quest.Guid);
        return save;
    }

private:
    static constexpr int LevelRecords = 400;
    static constexpr int StickersPerLevel = 24;
    static constexpr int BoardStickers = 40;
    static constexpr int FieldSide = 7;
    static constexpr int StickersPerSet = 12;

    static void AddLevels(game::CoreProperties& save, const game::Params& params) {
        const auto& levels = params.LevelsSetup.LevelsConfig;
        for (std::size_t i = 0; i < LevelRecords; ++i) {
            // The list of levels is walked round and round: with 150 levels, record 149 is the
            // last of pass 0 and record 150 is the first level again in pass 1. The list must not
            // be empty, as its size is the divisor.
            const game::LevelCyclicId id{levels[i % levels.size()].LevelId, static_cast<int>(i / levels.size())};
            game::LevelProperties& level = save.LevelProperties[id] = {id, true, true, true, true};
            for (int sticker = 0; sticker < StickersPerLevel; ++sticker) {
                level.StickerInPicture.push_back(sticker);
                level.CompletedStickers.Add(sticker);
            }
        }
    }

    static void AddBoard(game::CoreProperties& save) {
        for (int i = 0; i < BoardStickers; ++i) {
            // Two stickers in a row can share an index but then differ in the last number, so 6
            // and 7 give (3, 0) and (3, 1), and no id occurs twice.
            const game::StickerId id{game::StickerType::Regular, {game::LevelId::Zoo, 2}, i / 2, i % 3};
            const auto place = static_cast<float>(i);
            save.GameField.StickersInField.push_back({id, {place / 7, place / 3, place * 8.7f}});
        }
    }

    static void AddFarm(game::CoreProperties& save, const game::Params& params) {
        const engine::TimeSpan growth = engine::TimeSpan::FromSeconds(362.5);
        for (int i = 0; i < FieldSide * FieldSide; ++i) {
            // The setup must hold at least 49 plant configurations, one for each cell.
            const game::FarmItemID item = params.FarmSetup.PlantConfigs.at(i).PlantType;
            *save.FarmField.CreateNewPlantProperties() = {i, item, 3, game::PlantState::Growth, 5};
            // The index ties the cell to its plant and to the activity below; plant 10 stands at
            // (3, 1).
            save.FarmField.FieldPlantsProperties.push_back(
                {{i % FieldSide, i / FieldSide}, game::CultureFieldState::Planted, i});
            save.FarmProperties.GetOrCreate(item.ResourceType, item.Level).Count = i;
            save.FarmProperties.UnlockedPlantsUpgrades.push_back(item);
            save.Activities.push_back({game::FieldPlantTasksActivitySubject{i}, engine::Guid::NewGuid().ToString(),
                                       game::ActivityType::TimedTasks, game::ActivityState::Active,
                                       engine::DateTime::Now(), engine::DateTime::Now() + growth, growth, growth});
        }
    }

    static void AddAlbum(game::CoreProperties& save, const game::Params& params) {
        const game::CollectionDefinition& definition = params.CollectionsSetup.Collections.at(0);
        game::CollectionProperty& album =
            save.CollectionsProperties.GetOrCreate(definition.Id, engine::DateTime::Now());
        for (const game::SetSetup& set : definition.SetSetups) {
            album.CompletedSets.Add(set.Id);
            album.SetRewardClaimed(set.Id, 0);
            for (int sticker = 0; sticker < StickersPerSet; ++sticker) {
                // Numbers from 0 to 11 follow the set's own id, so a set 5 would get 5.0 to 5.11.
                const std::string id = fmt::format("{}.{}", set.Id, sticker);
                album.AddSticker(id);
                album.StickSticker(id);
            }
        }
    }
};

} // namespace bench
