#include <gmock/gmock.h>

#include "drive/Bot.h"
#include "drive/Staging.h"
#include "engine/ui/Canvas.h"
#include "game/board/cards/LevelCardView.h"
#include "game/board/hud/GamePanel.h"
#include "game/board/items/FieldObjectHolder.h"
#include "game/board/items/ItemManager.h"
#include "game/board/items/Sticker.h"
#include "game/board/levels/LevelSceneParametres.h"
#include "game/board/levels/LevelsProvider.h"
#include "game/common/hud/UIHolder.h"
#include "game/core/resources/ItemResourceManager.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/core/save/CoreProperties.h"
#include "game/events/GameEventManager.h"
#include "game/events/delivery/BaseDeliveryMapEventController.h"
#include "game/events/delivery/DeliveryEventButton.h"

namespace {

using namespace game;

class DeliveryTest : public testing::Test {
public:
    ~DeliveryTest() override { EXPECT_EQ(Driver.Errors(), 0); }

    static GameManager& Game() { return *drive::Core().GameManager; }
    static CoreProperties& Save() { return drive::Core().Save(); }
    static BaseDeliveryMapEventController& Delivery() { return *Game().GameEventManager->GetRunningDelivery(); }
    static DeliveryEventButton& Button() { return *Delivery().DeliveryEventButton; }
    static int Keys() { return Delivery().KeyStickerItemResource().ActualCount(); }
    static Ref<LevelSceneParametres> Level() { return Delivery().Level(); }

    void Begin(int levels, const std::function<void(CoreProperties&)>& edit = {}) {
        drive::RelaunchWithLevelsCompleted(Driver, levels, edit);
        Driver.Wait(1);
    }

    drive::Driver Driver;
};

int FinishedRuns(const CoreProperties& save) {
    return static_cast<int>(std::ranges::count_if(save.EventsProperties.Events, [](const EventProperty& run) {
        return run.EventName == EventName::DeliveryMapEventV2 && run.Finished;
    }));
}

/// The event's stickers on the board, and those already merged to the end.
std::multiset<std::pair<int, int>> EventStickers() {
    const LevelSceneParametres& level = *DeliveryTest::Level();
    std::multiset<std::pair<int, int>> found;
    for (const Ref<Sticker>& sticker : DeliveryTest::Game().ItemManager->FieldObjectHolder->GetAllEventStickers())
        if (sticker->Id().Id == level.Id())
            found.emplace(sticker->Id().StickerIndex, sticker->Id().StickerSpriteIndex);
    for (const int index : level.CompletedStickers())
        found.emplace(index, -1);
    return found;
}

TEST_F(DeliveryTest, TheBotPlaysEveryRunOfTheSecondKindAndARelaunchLosesNoSticker) {
    Begin(3);
    const std::vector<LevelId> played = {LevelId::ArcadeClubDelivery, LevelId::SeamstressDelivery,
                                         LevelId::StickerBoardsDelivery, LevelId::WitchDelivery};
    for (int run = 0; run < 4; ++run) {
        ASSERT_EQ(Level()->Id(), (LevelCyclicId{played[run], run}));
        const int half = Level()->UniqueStickersOnLevelCount / 2;
        drive::PlayUntil(Driver, [&](const drive::View&) { return Level()->CompletedStickersCount() >= half; });
        const auto before = EventStickers();
        Driver.Relaunch();
        Driver.Ready();
        EXPECT_EQ(EventStickers(), before) << run;
        drive::PlayUntil(Driver, [&](const drive::View&) { return FinishedRuns(Save()) > run; });
        EXPECT_TRUE(Save().LevelProperties.Find({played[run], run})->CompletedPicture);
        Driver.Relaunch();
        Driver.Ready();
    }
    EXPECT_EQ(Level()->Id(), (LevelCyclicId{LevelId::ArcadeClubDelivery, 4}));
    EXPECT_GT(Save().DeliveryEventProperties.CountSendPackStickers, 8);
    EXPECT_FALSE(Driver.Events("ad_rewarded_delivery_double_reward").empty() && Driver.Calls("showRewarded").empty());
}

} // namespace
