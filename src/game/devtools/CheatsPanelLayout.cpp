#include "game/common/hud/SafeArea.h"
#include "game/common/kit/Kit.h"
#include "game/devtools/CheatsFarmPanel.h"
#include "game/devtools/CheatsPanel.h"
#include "game/devtools/CreateItemsPanel.h"
#include "game/devtools/FpsPanel.h"
#include "game/devtools/TestViewsPanel.h"

namespace game {

using namespace kit;

namespace {

constexpr float SheetHeight = 1180;
constexpr Vec2 CellSize{468, 124};
constexpr float CheatText = 44;

Element Cheat(Ref<Button>& button, const char* words, Theme::Tone tone = Theme::Blue) {
    return FacedButton(button, tone, {Heading(words, CheatText, tone.Lip)}).Name(words);
}

/// A titled well of cheats, two to a row.
Element Group(const char* title, std::vector<Element> controls) {
    return Well()
        .Gap(Theme::SmallGap)
        .With(Text(title, Theme::OnPaper(Theme::BodyText)).Align(Anchor::Left),
              Grid(2, CellSize).With(std::move(controls)));
}

Element SwitchRow(Ref<Toggle>& toggle, const char* words) {
    return Row(Text(words, Theme::OnPaper(Theme::BodyText)), Spacer(), Switch(toggle).Name(words)).Height(110);
}

Element Reading(Ref<Label>& label) {
    return Text(label, Theme::OnPaper(Theme::CaptionText, Theme::SoftInk)).Align(Anchor::Left);
}

} // namespace

void LayOut(CheatsPanel& panel, Ui ui) {
    Element groups =
        Column(
            Well().Gap(4).With(
                Row(Column(Reading(panel._stckerInFieldText), Reading(panel._ltrmText), Reading(panel._loopInfoText))
                        .Gap(4)
                        .Align(Anchor::TopLeft),
                    Spacer(), Reading(panel._opennedPackCount).Align(Anchor::TopRight))
                    .Align(Anchor::Top)),
            Group("Resources",
                  {Cheat(panel._addGemsButton, "50 gems", Theme::Green), Cheat(panel._addkey, "1 key", Theme::Green),
                   Cheat(panel._addPowerBoosterButton, "5 power boosters", Theme::Green)}),
            Group("Board", {Cheat(panel._mergeButton, "Merge a pair"), Cheat(panel._openItemsPanel, "More items"),
                            Cheat(panel._createHard, "Gem sticker"), Cheat(panel._createEnergy, "Energy sticker"),
                            Cheat(panel._createWater, "Water sticker"), Cheat(panel._createKeySticker, "Key sticker"),
                            Cheat(panel._addLBCoins, "Gem box"), Cheat(panel._addLBEnergy, "Energy box"),
                            Cheat(panel._addLBWater, "Water box")}),
            Group("Bubbles",
                  {Cheat(panel._createBubbleHard, "Gem bubble"), Cheat(panel._createBubbleEnergy, "Energy bubble"),
                   Cheat(panel._createColorSphere, "Colour sphere"),
                   Cheat(panel._createBubbleRandomSticker, "Copy a sticker"),
                   Cheat(panel._createPowerBoosterButton, "Power bubble"),
                   Cheat(panel._createAutoMergeBoosterButton, "Auto-merge bubble"),
                   Cheat(panel._createTimeSkipBoosterButton, "Time-skip bubble")}),
            Group("Levels", {Cheat(panel._completeMergingButton, "Merge the level", Theme::Purple),
                             Cheat(panel._completeLevelButton, "Complete level", Theme::Purple),
                             Cheat(panel._skip50LevelsButton, "Skip 50 levels", Theme::Purple),
                             Cheat(panel._completeCurrentLoopButton, "Finish the loop", Theme::Purple),
                             Cheat(panel._openStickerBookButton, "Open the book", Theme::Purple),
                             Cheat(panel._completedStickerBookButton, "Stick them all", Theme::Purple)}),
            Group("Album", {Cheat(panel._albumMerges, "Fill merge packs"), Cheat(panel._fastDefaultPack, "Quick pack"),
                            Cheat(panel._fastGoldPack, "Quick gold pack"), Cheat(panel._openDefaultPack, "Open a pack"),
                            Cheat(panel._openGoldPack, "Open a gold pack")}),
            Group("Events and quests",
                  {Cheat(panel._completeDeliveryLevel, "Finish delivery"),
                   Cheat(panel._completeDeliveryPack, "Delivery pack"),
                   Cheat(panel._completeAllSceneEventStickers, "Merge scene event"),
                   Cheat(panel._completeSceneEventPack, "Scene event pack"), Cheat(panel._spawnPuzzle, "Puzzle piece"),
                   Cheat(panel._completePuzzleLevel, "Finish puzzle"), Cheat(panel._skipQuest, "Skip the quest")}),
            Well().With(SwitchRow(panel._disableInterToggle, "No interstitials"),
                        SwitchRow(panel._disableReloadCardsToggle, "No card reloads")),
            Group("Tools", {Cheat(panel._openFarmPanel, "Farm cheats", Theme::Yellow),
                            Cheat(panel._openTestViews, "Test views", Theme::Yellow),
                            Cheat(panel._copyDOD, "Copy the save", Theme::Yellow),
                            Cheat(panel._clearAllPrefsButton, "Wipe everything", Theme::Red)}))
            .Gap(Theme::SmallGap)
            .Pad({0, 0, 0, Theme::Gap});

    Element title = Row(Heading("Developer", Theme::TitleText, Theme::Purple.Lip), Spacer(),
                        RoundButton(panel._foldButton, "ui/back", Theme::Blue).Name("Fold").Angle(90));
    Element sheet = Tray()
                        .Name("Sheet")
                        .Height(SheetHeight)
                        .Dock(Anchor::Bottom)
                        .Gap(Theme::SmallGap)
                        .With(title, Scroll(LineLayout::Column, {}, groups).FillHeight())
                        .Bind(panel._sheet);
    // Folded, the sheet is a round button at the edge, where it hides the least.
    Element bar = RoundButton(panel._unfoldButton, "ui/back", Theme::Purple)
                      .Name("Unfold")
                      .Angle(-90)
                      .At(Anchor::Right, {-(Theme::ScreenMargin + Theme::IconButtonSize / 2), 0})
                      .Bind(panel._bar);
    Element fps = Tag("FPS: 0").Pin(Anchor::TopRight, {-Theme::ScreenMargin, -160}).Then([&panel](SceneNode& node) {
        FpsPanel& fps = node.Add<FpsPanel>();
        fps._text = node.FindInChildren<Label>();
        panel._fpsPanel = fps;
    });
    ui.Become(Stack(Stack(sheet, bar, fps).Stretch().Add<SafeArea>(), Part<CreateItemsPanel>(panel._createItemsPanel),
                    Part<TestViewsPanel>(panel._testViewsPanel), Part<CheatsFarmPanel>(panel._cheatsFarmPanel))
                  .Stretch());
}

} // namespace game
