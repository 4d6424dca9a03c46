/*
 * Checks the flat, serialized form of a quest. Flattening keeps the presentation properties, but
 * rebuilding restores just what the quest asks for, so the round trip loses data on purpose.
 */
#include <gtest/gtest.h>

#include "game/events/quests/SerializedQuest.h"

namespace {

using namespace game;

TEST(SerializedQuest, RebuildsWhatTheQuestAsksForAndDropsItsPresentation) {
    const Quest quest{.Guid = *Guid::Parse("a0e77c3b-1111-2222-3333-444455556666"),
                      .Type = QuestType::Plant,
                      .AllowReorder = true,
                      .ItemResourceType = ItemResourceType::Tomato,
                      .Value = 2,
                      .CustomProperties = CustomQuestProperties{.QuestName = "Grow", .ShowPanelFinger = true},
                      .Rewards = {{ItemResourceType::Hard, 7}},
                      .ModelIndex = 3};
    const SerializedQuest flat = SerializedQuest::From(quest, 3);
    EXPECT_EQ(flat._guid, "a0e77c3b-1111-2222-3333-444455556666");
    EXPECT_EQ(flat._customProperties._questName, "Grow");
    EXPECT_TRUE(flat._customProperties._showPanelFinger);
    // The quest sets no ticket count, and the flat form shows that as -1.
    EXPECT_EQ(flat._customProperties._gachaTicketsCount, -1);

    const Quest rebuilt = flat.AsModel();
    EXPECT_EQ(rebuilt.Guid, quest.Guid);
    EXPECT_EQ(rebuilt.Type, QuestType::Plant);
    EXPECT_TRUE(rebuilt.AllowReorder);
    EXPECT_EQ(rebuilt.ItemResourceType, ItemResourceType::Tomato);
    EXPECT_EQ(rebuilt.Value, 2);
    // Custom properties, rewards and the model index are not restored, although the source quest
    // had all three.
    EXPECT_FALSE(rebuilt.CustomProperties);
    EXPECT_TRUE(rebuilt.Rewards.empty());
    EXPECT_EQ(rebuilt.ModelIndex, Quest::NoIndex);

    // An unreadable identifier gives an empty one and the rebuild still returns a quest.
    SerializedQuest damaged = flat;
    damaged._guid = "not a guid";
    EXPECT_TRUE(damaged.AsModel().Guid.IsEmpty());
}

} // namespace
