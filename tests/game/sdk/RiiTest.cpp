/*
 * Checks the offer of a reward in place of an interstitial, from its JSON records up to the
 * answers that reach the native side. The RiiConfigTest cases parse text without launching
 * anything, while the RiiTest cases launch through a shared fixture and then look at nodes, texts
 * and calls. In the flow tests a request for an interstitial opens the popup, presses or the end
 * of its countdown send numbered answers, and a callback notes that the break is over. Answers and
 * notes pile up in order and are compared whole, so one that came twice fails the test.
 */
#include "engine/base/Time.h"
#include "engine/json/JsonMapping.h"
#include "engine/render/Bitmap.h"
#include "engine/storage/DataFolder.h"
#include "engine/ui/Layout.h"
#include "game/sdk/rii/RiiCustomizationUtils.h"
#include "game/sdk/rii/RiiDynamicLayoutBuilder.h"
#include "game/sdk/rii/YebKitRiiNotification.h"
#include "game/sdk/rii/YebKitRiiPopup.h"
#include "support/LoopbackServer.h"
#include "support/SdkTest.h"

namespace game {
namespace {

using testing::ElementsAre;

// The outer braces are left out because LaunchRii adds them, which lets a test append further
// sections.
constexpr const char* Unpaced = R"("ads_places": [{"place": "free", "group": "g"}], "ads_groups": [{"group": "g"}])";

// The records.

TEST(RiiConfigTest, ReadsWhatThereIsAndTakesDefaultsForTheRest) {
    struct Case {
        std::string Text;
        int Pause;
        std::size_t Rows;
        std::size_t Blocks;
    };
    // The text opens with one row and the loop adds 64, which makes 65. It sets the pause flag to
    // 0, so the 1 expected below shows that the whole document was dropped, not just the surplus
    // rows.
    std::string tooMany = R"({"pause_game_when_popup_full": 0, "popup": {"rows": [{"id": "A[0]"})";
    for (int row = 0; row < 64; ++row)
        tooMany += R"(, {"id": "A[0]"})";
    for (const Case& read : {
             // A value of the wrong type, such as "yes" for the pause flag, costs the whole
             // document, and even its valid row is gone. A null costs nothing but itself: in the
             // sixth case the null entries vanish from rows, blocks and patterns, so what is left
             // of each list moves to index 0.
             Case{"", 1, 0, 0},
             Case{"null", 1, 0, 0},
             Case{"not json", 1, 0, 0},
             Case{R"({"pause_game_when_popup_full": "yes", "popup": {"rows": [{"id": "A[0]"}]}})", 1, 0, 0},
             Case{R"({"popup": null, "icon": {"rows": null, "spacing": null, "common": null}})", 1, 0, 0},
             Case{R"({"pause_game_when_popup_full": 0, "popup": {"rows": [null, {"id": "A[0]", "blocks": [null,
                  {"id": "B[0]", "text": {"patterns": [null, {"type": "skip"}]}}]}]}})",
                  0, 1, 1},
             Case{tooMany + "]}}", 1, 0, 0},
         }) {
        const RCRiiUiConfigDTO config = RCRiiUiConfigDTO::Parse(read.Text);
        EXPECT_EQ(config.pause_game_when_popup_full, read.Pause) << read.Text;
        ASSERT_EQ(config.popup.GetRows().size(), read.Rows) << read.Text;
        if (read.Rows > 0) {
            ASSERT_EQ(config.popup.rows[0].blocks.size(), read.Blocks);
            EXPECT_EQ(config.popup.rows[0].blocks[0].text->patterns->at(0).type, PKRiiRewardType::Skip);
        }
    }
}

// An unreadable colour or a null vector is left without a value while its neighbours are kept,
// unlike a value of the wrong type, which loses the document. A vector that names one axis gets 0
// for the other, so {"y": 2} reads as (0, 2).
TEST(RiiConfigTest, ColoursAndVectorsThatDoNotParseAreLostAlone) {
    const RCRiiUiConfigDTO config = RCRiiUiConfigDTO::Parse(
        R"({"popup": {"background": {"color": "#FF000080", "border": "#zzzzzz", "image": ""},
            "transform": {"size": {"y": 2}, "pivot": null, "position": {"x": 5}}, "align": "9"}})");
    const RCRiiBackgroundConfigDTO& background = *config.popup.background;
    // The last two digits are the alpha: hexadecimal 80 is 128 of 255. With six digits, as in
    // "#00FF00" below, alpha is 1.
    EXPECT_EQ(background.color.Value, Color(1, 0, 0, 128 / 255.0f));
    EXPECT_FALSE(background.border.Value);
    EXPECT_EQ(background.image, "");
    EXPECT_EQ(config.popup.transform->size.Value, Vec2(0, 2));
    EXPECT_EQ(config.popup.transform->position.Value, Vec2(5, 0));
    EXPECT_FALSE(config.popup.transform->pivot.Value);
    EXPECT_EQ(RCRiiColorJsonConverter::Write(background.color).Dump(), "\"#FF000080\"");
    EXPECT_EQ(RCRiiVector2JsonConverter::Write({}).Dump(), "null");
    EXPECT_EQ(Color::Parse("#00FF00"), Color(0, 1, 0, 1));
    // An alignment is a name or a number and becomes a point, with x growing to the right and y
    // upwards. The number 9 names no alignment and gives no value.
    EXPECT_FALSE(RiiCustomizationUtils::ParseAlignment("9"));
    EXPECT_EQ(RiiCustomizationUtils::ParseAlignment("lowerright"), Vec2(1, 0));
    EXPECT_EQ(RiiCustomizationUtils::ParseAlignment("3"), Vec2(0, 0.5f));
}

TEST(RiiConfigTest, AButtonRecordWithoutATypeMakesTheButtonInert) {
    const RCRiiUiConfigDTO config = RCRiiUiConfigDTO::Parse(R"({"popup": {"rows": [{"blocks": [{"button": {}}]}]}})");
    EXPECT_EQ(config.popup.rows[0].blocks[0].button->type, AdButtonAction::None);
    EXPECT_EQ(config.popup.rows[0].blocks[0].button->ad_type, AdType::None);
}

// Callers have two cases to tell apart: no value at all for null, a list or a field of the wrong
// type, and a value of type Empty for an object with nothing in it.
TEST(RiiConfigTest, RewardDataThatIsNoObjectIsNoReward) {
    EXPECT_FALSE(RCRiiRewardItemDTO::Parse("null"));
    EXPECT_FALSE(RCRiiRewardItemDTO::Parse("[1]"));
    EXPECT_FALSE(RCRiiRewardItemDTO::Parse(R"({"type": "many"})"));
    EXPECT_EQ(RCRiiRewardItemDTO::Parse("{}")->RewardType(), PKRiiRewardType::Empty);
    EXPECT_EQ(RCRiiRewardItemDTO::Parse(R"({"type": 1, "amount": 5})")->Amount, 5);
}

// Launches the game with a given offer and collects what the flow tests compare.
class RiiTest : public support::SdkTest {
protected:
    // Both arguments are pasted into the JSON as they are. The text in remote follows Unpaced
    // inside the same object, so it has to begin with a comma. Doubled braces are fmt's way to
    // write a single one.
    void LaunchRii(const std::string& rii, const std::string& remote = "") {
        Launch(fmt::format("{{{}{}}}", Unpaced, remote),
               fmt::format(R"({{"rii": {}, "messages": {{"rii_popup_timer": "Ad break in", "gold": "Gold"}}}})", rii));
    }

    // The callback holds its own copy of the word, since it runs after this call has returned.
    Action Note(std::string word) {
        return {Process(), [this, word] { Heard.push_back(word); }};
    }

    /// The answers that reached the native side.
    std::vector<int> Answers() const {
        // The recorded calls are not cleared here, so within one launch a later check repeats the
        // numbers of the earlier ones.
        std::vector<int> answers;
        for (const engine::Json& call : Play->Calls("handleRewardInsteadInterstitialAction"))
            answers.push_back(call[0].AsInt());
        return answers;
    }

    static YebKitRiiPopup& Popup() { return YebKitRiiPopup::GetInstance(); }

    // The icon and the popup have a timer each, so the view decides which is read. It must contain
    // a timer with a text, because nothing is checked for null.
    static std::string TimerText(const Ref<SceneNode>& view) {
        return view->FindInChildren<CustomizableTimer>()->targetText->Text();
    }

    // Grows by one word for each run of a callback made by Note.
    std::vector<std::string> Heard;
};

// Texts.

TEST_F(RiiTest, RewardTextsFillTheirPatterns) {
    // The second message has a placeholder of its own, which must still be filled after the
    // message has been put into a pattern.
    Launch("{}", R"({"messages": {"gold": "Gold", "later": "in {duration_m} min"}})");
    struct Case {
        RCRiiRewardItemDTO Reward;
        const char* Pattern;
        const char* Shown;
    };
    for (const Case& text : {
             // Minutes are those of the whole duration, not the rest after the hours: 3725 seconds
             // give 3725 / 3600 = 1 and 3725 / 60 = 62. A duration of 0 shows as nothing, an
             // unknown code shows as itself, and an empty pattern shows the bare amount. Markers
             // of printf or fmt are plain text here.
             Case{{.Duration = 3725}, "{duration_h}:{duration_m}", "1:62"},
             Case{{.Duration = 0}, "[{duration}]", "[]"},
             Case{{.Amount = 3}, "{$unknown_code} x{amount}", "unknown_code x3"},
             Case{{.Amount = 3}, "{$gold} x{amount}", "Gold x3"},
             Case{{.Amount = 7}, "", "7"},
             Case{{.Amount = 7, .Duration = 120, .LocalizationCode = "later"},
                  "{amount} {localization}!",
                  "7 in 2 min!"},
             Case{{.Amount = 7}, "%s%n{0}{}", "%s%n{0}{}"},
         }) {
        EXPECT_EQ(RiiCustomizationUtils::FormatRewardText(text.Reward, text.Pattern), text.Shown) << text.Pattern;
    }
    EXPECT_EQ(RiiCustomizationUtils::FormatRewardText(std::nullopt, "{amount}"), "");
}

TEST_F(RiiTest, ATimerExpandsOnlyItsTwoPlaceholders) {
    Launch("{}", R"({"messages": {"label": "Ad break in"}})");
    auto& timer = Scenes::NewNode("Timer").Add<CustomizableTimer>();
    timer.targetText = timer.Node().AddChild("Text").Add<Label>();
    // Part of a second counts as a full one, so 1 stays on show until the time is really up.
    // Without a pattern the number stands alone.
    timer.SetRemainingTime(0.1f);
    EXPECT_EQ(timer.targetText->Text(), "1");
    struct Case {
        const char* Pattern;
        const char* Shown;
    };
    // {0} is the label and {1} the number. A pattern that asks for anything else, such as {2} or a
    // format after the colon, is dropped for the plain form of label, space and number.
    for (const Case& shown :
         {Case{"{0} {1}", "Ad break in 8"}, Case{"{1}s", "8s"}, Case{"{{{1}}}", "{8}"}, Case{"{2}", "Ad break in 8"},
          Case{"{1:D9}", "Ad break in 8"}, Case{"%s%n{1}", "%s%n8"}}) {
        timer.ApplyInternal(
            {.timer = RCRiiTimerConfigDTO{.localization_code = "label", .text_pattern = shown.Pattern}});
        timer.SetRemainingTime(7.2f);
        EXPECT_EQ(timer.targetText->Text(), shown.Shown) << shown.Pattern;
    }
    // The last pattern of the loop is still in force, and exactly 0 is shown as 0.
    timer.SetRemainingTime(0);
    EXPECT_EQ(timer.targetText->Text(), "%s%n0");
}

TEST_F(RiiTest, AnImageReferenceNamesAPackagedSpriteOrNothing) {
    Launch();
    // The prefix "res:" is optional. Parent steps and leading slashes are refused even where the
    // path would end at a real sprite. The last reference is built with its length of 12, because
    // without it the string would end at the zero character and become the valid "icons/coin".
    for (const auto& [reference, found] :
         std::initializer_list<std::pair<std::string, bool>>{{"icons/coin", true},
                                                             {"res:icons/coin", true},
                                                             {"   ", false},
                                                             {"../icons/coin", false},
                                                             {"res:icons/../../icons/coin", false},
                                                             {"/icons/coin", false},
                                                             {"res:/etc/passwd", false},
                                                             {std::string("icons/coin\0x", 12), false}}) {
        // Starts out empty so that a callback that was not run differs from one that brought no
        // sprite. No frame runs before the check, so the answer has to come during the call.
        std::optional<bool> loaded;
        RIIPopupUtils::LoadSprite(Process(), reference,
                                  {Process(), [&loaded](Sprite sprite) { loaded = bool(sprite); }});
        EXPECT_EQ(loaded, found) << reference;
    }
}

TEST_F(RiiTest, EachButtonLayoutSetsTheRewardIconAnew) {
    Launch();
    auto& button = Scenes::NewNode("Button").Add<CustomizableAdButton>();
    auto& icon = *(button.rewardIcon = button.Node().AddChild("Icon").Add<CustomizableRewardIcon>());
    icon.targetImage = icon.Node().Add<Image>();
    icon.softIcon = Sprite::Named("icons/coin");
    icon.SetRewardType(PKRiiRewardType::Soft);
    const RCRiiRewardIconConfigDTO hidden{.soft_icon = ""};
    // The records go to one button in turn, so each result also shows whether the previous layout
    // left something behind. The icon can be set directly or inside rewardIconElement, and both
    // ways are hidden once and then undone.
    const auto layOut = [&](RCRiiButtonConfigDTO record) {
        button.ApplyInternal({.button = std::move(record)});
        return icon.targetImage->IsEnabled();
    };
    EXPECT_FALSE(layOut({.rewardIcon = hidden}));
    EXPECT_TRUE(layOut({})) << "A later layout without the reference shows the built-in icon again";
    EXPECT_FALSE(layOut({.rewardIconElement = RCRiiRewardIconElementConfigDTO{.rewardIcon = hidden}}));
    EXPECT_TRUE(layOut({.rewardIconElement = RCRiiRewardIconElementConfigDTO{}}));
}

TEST_F(RiiTest, RowsAndBlocksAreFoundByNameAndPlaceAndMovedOnlyAmongTheirSiblings) {
    Launch();
    SceneNode& content = Scenes::NewNode("Content");
    RectOf(content);
    auto& builder = content.Add<RiiDynamicLayoutBuilder>();
    builder.contentRoot = RectOf(content);
    // The labels start without text, so an empty text further down marks a block that no record
    // reached.
    for (const char* name : {"Name", "Name", "Other"}) {
        SceneNode& row = content.AddChild(name);
        RectOf(row);
        for (const char* block : {"A", "B", "C"}) {
            auto& text = row.AddChild(block).Add<CustomizableText>();
            text.targetText = text.Node().Add<Label>();
        }
    }
    // An id is a name with its place among the siblings. Places out of range are drawn in to the
    // nearest end: -4 puts C first, while 99 and 1000000000 mean last. The block id "A" has no
    // index and matches nothing.
    builder.Build(RCRiiUiConfigDTO::Parse(R"({"popup": {"rows": [
        {"id": "Name[1]", "blocks": [{"id": "A[0]", "text": {"text": "last"}}, {"id": "C[2]", "position": -4,
         "text": {"text": "first"}}, {"id": "B[2]", "position": 99, "text": {"text": "moved"}}]},
        {"id": "Other[2]", "position": 1000000000, "is_enabled": false},
        {"id": "Name[0]", "blocks": [{"id": "A", "text": {"text": "no index"}}]}]}})")
                      .popup,
                  PKRiiRewardType::Soft, {});
    // Names and texts are joined in sibling order, so one comparison covers both the moves and the
    // contents.
    const auto texts = [](const SceneNode& row) {
        std::vector<std::string> shown;
        for (const SceneNode& block : row.Children())
            shown.push_back(block.Name() + ":" + block.Find<Label>()->Text());
        return shown;
    };
    // C moves to the front first, so A is at [1] when its turn comes and no longer matches "A[0]"; B is at [2].
    EXPECT_THAT(texts(content.Child(1)), ElementsAre("C:first", "A:", "B:moved"));
    EXPECT_THAT(texts(content.Child(0)), ElementsAre("A:", "B:", "C:"));
    EXPECT_FALSE(content.Child(2).IsActiveSelf());
}

// The flow, as the stand-in starts it.

TEST_F(RiiTest, TheIconCountsDownExpandsFreezesTheGameAndTheChoiceReachesTheNativeSideOnce) {
    // Without "full" the offer begins as the small icon.
    LaunchRii(
        R"({"enabled": true, "seconds": 6, "rewards": [{"type": 0, "amount": 50, "localization_code": "gold"}]})");
    ASSERT_TRUE(YebKit::showInterstitial("free", Note("closed")));
    Play->Wait(0.5);
    ASSERT_TRUE(YebKitRiiPopup::IsShowing());
    EXPECT_TRUE(Popup().iconRoot->IsActiveSelf());
    EXPECT_FALSE(Popup().popupRoot->IsActiveSelf());
    // 1.5 of the 6 seconds are gone by now, and the remaining 4.5 are rounded up to 5.
    Play->Wait(1);
    EXPECT_EQ(TimerText(Popup().iconRoot), "5");
    // Time spent away must not use up the offer.
    Play->Away(100);
    EXPECT_EQ(TimerText(Popup().iconRoot), "5");

    Play->Press("Icon");
    EXPECT_TRUE(Popup().popupRoot->IsActiveSelf());
    EXPECT_EQ(Time::Scale(), 0);
    const double frozenAt = Time::Now();
    // The countdown has to run on real time. Game time stands still at scale 0, yet the remaining
    // 4.5 seconds drop to 3.5, shown as 4.
    Play->Wait(1);
    EXPECT_EQ(Time::Now(), frozenAt);
    EXPECT_EQ(TimerText(Popup().popupRoot), "4");
    EXPECT_TRUE(Play->See().Shows("Gold"));

    Play->Press("Watch");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(YebKitRiiPopup::IsShowing());
    Play->Wait(6);
    EXPECT_TRUE(Play->See().Shows("Thanks for watching!"));
    // Leaves time for a late second answer or callback, which the whole-list checks below would
    // catch.
    Play->Wait(10);
    EXPECT_THAT(Answers(), ElementsAre(3, 0));
    EXPECT_THAT(Heard, ElementsAre("closed"));
    // The game sends its choice and does not ask for the rewarded ad itself, though one has been
    // played.
    EXPECT_EQ(Play->Calls("showRewarded").size(), 0u);
}

TEST_F(RiiTest, NotNowShowsTheInterstitialAndTheTimeoutThatFollowsChangesNothing) {
    LaunchRii(R"({"enabled": true, "seconds": 4, "full": true})");
    ASSERT_TRUE(YebKit::showInterstitial("free", Note("closed")));
    Play->Wait(0.5);
    // Closing the full popup shrinks it to the icon and lets game time run again, but the
    // countdown goes on. That is why the 1 sent here is followed by a 2 when the 4 seconds are
    // over, while the callback still runs once.
    Play->Press("Close");
    EXPECT_TRUE(Popup().iconRoot->IsActiveSelf());
    EXPECT_EQ(Time::Scale(), 1);
    Play->Wait(1);
    EXPECT_TRUE(Play->See().Shows("stands in for an ad"));
    Play->Wait(8);
    EXPECT_FALSE(YebKitRiiPopup::IsShowing());
    EXPECT_THAT(Answers(), ElementsAre(1, 2));
    EXPECT_THAT(Heard, ElementsAre("closed"));

    // A background tap says "not now" too; a countdown of nothing ends on the first frame that counts.
    Play->Native().Rii.Seconds = 0;
    Play->Wait(200);
    ASSERT_TRUE(YebKit::showInterstitial("free", Note("closed again")));
    Play->Wait(5);
    EXPECT_THAT(Answers(), ElementsAre(1, 2, 2));
    EXPECT_THAT(Heard, ElementsAre("closed", "closed again"));

    // The setting is changed in the running game without a new launch, so the lists below continue
    // the earlier ones.
    Play->Native().Rii.Seconds = 4;
    Play->Wait(200);
    ASSERT_TRUE(YebKit::showInterstitial("free", Note("closed by the background")));
    Play->Wait(0.5);
    Play->Tap({540, 200});
    EXPECT_TRUE(Popup().iconRoot->IsActiveSelf());
    Play->Wait(10);
    EXPECT_THAT(Answers(), ElementsAre(1, 2, 2, 1, 2));
    EXPECT_THAT(Heard, ElementsAre("closed", "closed again", "closed by the background"));
}

TEST_F(RiiTest, TheStandInCarriesOutTheSkipAndTheRemovalItGrants) {
    // The rewards are granted in the order of the list, one for each ad watched: first the skip,
    // then 600 seconds without ad breaks, announced as 10 minutes.
    LaunchRii(
        R"({"enabled": true, "full": true, "rewards": [{"type": 2, "amount": 1, "localization_code": "rii_skip_reward"},
        {"type": 4, "duration": 600, "localization_code": "rii_no_ads_reward"}]})");
    // Each reward is told of as the rewarded ad closes.
    const auto watch = [this](std::string step, const char* told) {
        ASSERT_TRUE(YebKit::showInterstitial("free", Note(step))) << step;
        Play->Wait(0.5);
        Play->Press("Watch");
        Play->Wait(5.5);
        EXPECT_TRUE(Play->See().Shows(told)) << step;
        Play->Wait(3);
    };
    watch("skip earned", "Skip your next ad break");

    // The skip is used up by the next interstitial, which neither offers anything nor shows an ad.
    ASSERT_TRUE(YebKit::showInterstitial("free", Note("skipped")));
    Play->Wait(0.5);
    EXPECT_TRUE(Play->See().Shows("Ad break skipped"));
    EXPECT_FALSE(YebKitRiiPopup::IsShowing());
    Play->Wait(3);

    watch("removal earned", "No ad breaks for 10 minutes");
    // While the removal lasts the request is refused and its callback is not run, so "never" is
    // missing from the words below.
    EXPECT_FALSE(YebKit::showInterstitial("free", Note("never")));
    // One second more than the 600 granted. Time away counts here, unlike in the offer's
    // countdown.
    Play->Away(601);
    Play->Wait(1);
    EXPECT_TRUE(YebKit::isInterstitialAvailable("free", 0));
    EXPECT_THAT(Heard, ElementsAre("skip earned", "skipped", "removal earned"));
    // Only the two watched offers sent an answer; the skipped break and the refused request sent
    // none.
    EXPECT_THAT(Answers(), ElementsAre(0, 0));
}

TEST_F(RiiTest, ARemoteLookRecoloursReordersAndHidesBlocksAndLoadsAWebImage) {
    const support::TempFolder pictures;
    // The unusual size identifies the picture once it is on the icon.
    Bitmap gift(Vec2i(24, 16));
    gift.WritePng(pictures / "gift.png");
    support::LoopbackServer server;
    server.Serve("/gift.png", {.Body = ReadWholeFile(pictures / "gift.png")});
    // The align value and the font path are both unusable, and must not keep the text and colour
    // beside them from being applied.
    const std::string look = fmt::format(R"({{"pause_game_when_popup_full": 0, "popup": {{"rows": [
        {{"id": "Title[0]", "blocks": [{{"id": "Title[0]", "text": {{"text": "A gift!", "font_color": "#6a4cc7",
          "align": 42, "font": "../fonts/secret"}}}}]}},
        {{"id": "Reward[1]", "blocks": [{{"id": "Icon[0]", "reward_icon": {{"soft_icon": "{}"}}}}]}},
        {{"id": "Offer[2]", "is_enabled": false}},
        {{"id": "Buttons[4]", "blocks": [{{"id": "Watch[1]", "position": 0, "button": {{"type": 1, "ad_type": 2}}}}]}}]}}}})",
                                         server.Url("/gift.png"));
    // rii_config_ui holds JSON as a text, so the look is dumped once more to quote and escape it.
    LaunchRii(R"({"enabled": true, "full": true, "rewards": [{"type": 0, "amount": 5}]})",
              fmt::format(R"(, "game_settings": {{"rii_config_ui": {}}})", Json(look).Dump()));
    ASSERT_TRUE(YebKit::showInterstitial("free", Note("closed")));
    Play->Wait(1);
    SceneNode& content = Popup().popupDynamicLayoutBuilder->contentRoot->Node();
    EXPECT_EQ(content.FindChild("Title/Title")->FindInChildren<Label>()->Text(), "A gift!");
    EXPECT_EQ(content.FindChild("Title/Title")->FindInChildren<Label>()->GetColor(), *Color::Parse("#6a4cc7"));
    EXPECT_FALSE(content.FindChild("Offer")->IsActiveSelf());
    EXPECT_EQ(content.FindChild("Buttons/Watch")->SiblingIndex(), 0);
    EXPECT_EQ(content.FindChild("Reward/Icon")->Find<Image>()->GetSprite().PixelSize(), Vec2(24, 16));
    // The look sets the pause flag to 0, so the game runs on behind the full popup.
    EXPECT_EQ(Time::Scale(), 1);
    // A button record without a type would be inert, so the look gives type and ad_type, and the
    // moved button must still send its answer.
    Play->Press("Watch");
    Play->Wait(10);
    EXPECT_THAT(Answers(), ElementsAre(0));
}

TEST_F(RiiTest, AWebImagePast8MBLeavesTheBuiltInOne) {
    const support::TempFolder pictures;
    Bitmap(Vec2i(24, 16)).WritePng(pictures / "gift.png");
    const std::string png = ReadWholeFile(pictures / "gift.png");
    support::LoopbackServer server;
    const std::string look = fmt::format(R"({{"popup": {{"rows": [{{"id": "Reward[1]", "blocks": [{{"id": "Icon[0]",
        "reward_icon": {{"soft_icon": "{}"}}}}]}}]}}}})",
                                         server.Url("/gift.png"));
    // 8 << 20 is 8388608 bytes. The limit itself is allowed, and one byte more is not.
    constexpr std::size_t Largest = 8 << 20;
    for (const auto& [size, taken] : {std::pair{Largest, true}, std::pair{Largest + 1, false}}) {
        SCOPED_TRACE(size);
        // Nothing after the image's end is read, so the two differ in their size alone.
        server.Serve("/gift.png", {.Body = png + std::string(size - png.size(), '\0')});
        // Both rounds use the same address, so a picture carried over from the first launch would
        // make the second round fail.
        LaunchRii(R"({"enabled": true, "full": true, "rewards": [{"type": 0, "amount": 5}]})",
                  fmt::format(R"(, "game_settings": {{"rii_config_ui": {}}})", Json(look).Dump()));
        ASSERT_TRUE(YebKit::showInterstitial("free", Note("closed")));
        Play->Wait(1);
        SceneNode& content = Popup().popupDynamicLayoutBuilder->contentRoot->Node();
        // This tells the two apart only as long as the built-in icon is not 24 by 16 pixels
        // itself.
        EXPECT_EQ(content.FindChild("Reward/Icon")->Find<Image>()->GetSprite().PixelSize() == Vec2(24, 16), taken);
    }
}

} // namespace
} // namespace game
