/*
 * Builds the node trees of the quest views in code and binds the pieces they need to their private
 * refs, which each LayOut reaches as a friend. The panel and its button both nest a
 * QuestRequirements part, and that list nests the CollectableRequirement slots. The two quest
 * views get the same three clips, added last because that step dereferences the animator and the
 * node to scale. Sizes and starting positions set here also feed the views' own code, which later
 * slides and resizes some of these nodes.
 */
#include "engine/base/Screen.h"
#include "engine/motion/ClipPlayer.h"
#include "game/common/kit/Kit.h"
#include "game/common/widgets/RewardViews.h"
#include "game/events/quests/QuestPanel.h"
#include "game/events/quests/QuestRequirements.h"

namespace game {

using namespace kit;

namespace {

constexpr float QuestIconSize = 96;
/// Three lines of the button's title, which shrinks to keep within them.
constexpr Vec2 ButtonTitleSize{Theme::SideButtonSize + Theme::SideColumnGap, 100};

TextStyle Wrapped(TextStyle style) {
    style.Wrap = true;
    // The title may shrink to 70% of its style's size, so a style of 40 goes down to 28 at the
    // least.
    style.MinSize = style.Size * 0.7f;
    return style;
}

/// Pops in; and, for the two ways out, shrinks away, the completion with a cheer first.
void AddClips(ClipPlayer& clips, SceneNode& animated) {
    // Each key pairs a time with a scale, and the last key falls on the clip's length, so the
    // scale reaches its end value just as the clip ends. Both ways out finish at scale 0: the node
    // stays invisible until something such as this clip scales it up again.
    clips.Add(QuestPanel::ShowNewQuest, 0.3f).Scale(animated, {{0, 0.6f}, {0.3f, 1, Ease::OutBack}});
    clips.Add(QuestPanel::CompletedQuest, 0.8f)
        .Scale(animated, {{0, 1}, {0.25f, 1.05f, Ease::OutQuad}, {0.5f, 1}, {0.8f, 0, Ease::InBack}});
    clips.Add(QuestPanel::HideQuest, 0.25f).Scale(animated, {{0, 1}, {0.25f, 0, Ease::InBack}});
}

Element ProgressBar(QuestProgress& progress) {
    return kit::ProgressBar(progress.Bar, progress.Count, "ui/bar-fill-green");
}

} // namespace

void LayOut(CollectableRequirement& slot, Ui ui) {
    slot._enoughColor = Theme::Ink;
    slot._notEnoughColor = Theme::Red.Lip;
    // The tick starts hidden and later takes the place of the count. The search mark draws nothing
    // here, but it has to be bound, since Init switches it without a test.
    Element face = Picture("ui/well").With(
        Icon({"icons/coin", slot._icon}, 72).At(Anchor::Top, {0, -44}),
        Text(slot._countText, Theme::OnPaper(36)).Height(40).Dock(Anchor::Bottom, {4, 4}),
        Icon("icons/goal-complete", 52).At(Anchor::Bottom, {0, 30}).Hidden().Bind(slot._checkMark),
        Element("Search").Size(1).Hidden().Bind(slot._searchMark));
    ui.Become(Pressable(slot._button, std::move(face)).Name("Requirement").Size(120));
}

// The panel and the timer hang from the list's top and slide up into place, so they lie in a stack.
void LayOut(QuestRequirements& list, Ui ui) {
    constexpr float SlotSide = 120;
    constexpr int Slots = 6;
    // With the default three columns the six slots make two rows. FitPanel divides by the same
    // column count to choose the height, so grid and panel stay in step.
    Element slots = Grid(list._columnCount, {SlotSide, SlotSide}).Gap(Theme::SmallGap).Align(Anchor::Center);
    for (int i = 0; i < Slots; ++i)
        slots.With(Part(Slot(list._slots)));
    // 136 is the height of one row; FitPanel changes it to suit the number of types. Init reads
    // the y that the panel and the timer get here and keeps it as the place their slides return
    // to.
    Element panel =
        Stack(Paper().Stretch(), slots.Stretch({12}), Caption("Free!").Stretch().Hidden().Bind(list._freePanel))
            .Dock(Anchor::Top)
            .Height(136)
            .Hidden()
            .Bind(list._panel);
    Element timer = Column(SliderBar(list._timerSlider), Text(list._timerText, Theme::OnPaper(Theme::SmallText)))
                        .Width(360)
                        .At(Anchor::Top)
                        .Hidden()
                        .Bind(list._timer);
    ui.Become(Stack(panel, timer).Name("QuestRequirements").Size(640, 280));
}

const Vec2 QuestPanel::Size{Screen::Width - 2 * (Theme::SideColumnsWidth + Theme::SmallGap), 224};
const float QuestButtonView::Height = Theme::SideButtonSize + Theme::SmallGap + ButtonTitleSize.y;

void LayOut(QuestPanel& panel, Ui ui) {
    // Only a recipe: the function builds a cell on whatever node it is given when the template is
    // used.
    panel._rewardCellTemplate = {"QuestReward", [](SceneNode& node) -> RewardItemView& {
                                     RectOf(node);
                                     auto& cell = node.Add<RewardItemView>();
                                     Ui(node).Become(Amount(cell.Icon, cell.Text, Theme::OnPaper(Theme::CaptionText)));
                                     return cell;
                                 }};
    // The title takes two lines, and shrinks rather than take a third.
    Element body = Column(Text(panel._titleText, Wrapped(Theme::OnPaper(Theme::CaptionText))).Size(0, 84).FillWidth(),
                          ProgressBar(panel._progress).Width(0).FillWidth(),
                          Row().Gap(Theme::SmallGap).Bind(panel._rewardPanel).Bind(panel._rewardParent))
                       .Gap(Theme::SmallGap / 2)
                       .FillWidth();
    // Positive y points up, so the requirements, at -70 from the bottom edge, hang out below the
    // card.
    Element card =
        Paper()
            .Name("Quest")
            .Size(QuestPanel::Size.x, QuestPanel::Size.y)
            .With(Row(Picture("ui/well")
                          .Size(QuestIconSize + 20)
                          .With(Icon({"icons/goal-merge", panel._icon}, QuestIconSize).Stretch({10, 10, 10, 10})),
                      body)
                      .Gap(Theme::SmallGap)
                      .Stretch({Theme::Gap, Theme::SmallGap, Theme::Gap, Theme::SmallGap + Theme::Lip}),
                  Part(Slot(panel._requirements)).At(Anchor::Bottom, {0, -70}),
                  Element("Tickets").Size(1).Hidden().Bind(panel._gachaTicketPanel),
                  Hand().At(Anchor::Right, {-40, -30}).Hidden().Bind(panel._finger));
    // The clips scale this inner node, so the outer QuestPanel node keeps its own scale.
    Element animated = Pressable(panel._panelButton, std::move(card))
                           .Name("Quest panel")
                           .Size(QuestPanel::Size.x, QuestPanel::Size.y)
                           .Bind(panel._animated);
    ui.Become(Stack(animated)
                  .Name("QuestPanel")
                  .Size(QuestPanel::Size.x, QuestPanel::Size.y)
                  .Add<ClipPlayer>(panel._animator));
    panel._panelButton->GreyWhenLocked = false;
    AddClips(*panel._animator, *panel._animated);
}

void LayOut(QuestButtonView& button, Ui ui) {
    // The button shows no requirements of its own: the part is hidden, and Requirements() hands
    // out its ref.
    Element face = Picture("ui/tile").With(
        Icon({"icons/goal-merge", button._icon}).Stretch({10, 8, 10, 52}),
        ProgressBar(button._progress).Size(Theme::SideButtonSize, 44).At(Anchor::Bottom, {0, 10}),
        Part(Slot(button._requirements)).Size(1).Hidden(),
        Hand().At(Anchor::Center, {40, 10}).Hidden().Bind(button._finger));
    Element tile = Pressable(button._panelButton, std::move(face)).Name("Quest").Size(Theme::SideButtonSize);
    // The title hangs below the tile and leaves the tile where its place puts it; the places keep room for it.
    Element title = Text(button._titleText, Wrapped(Theme::OnColor(Theme::SmallText)))
                        .Size(ButtonTitleSize.x, ButtonTitleSize.y)
                        .Pin(Anchor::Top, {0, -Theme::SideButtonSize - Theme::SmallGap});
    ui.Become(Stack(tile, title).Name("QuestButtonView").Size(Theme::SideButtonSize).Add<ClipPlayer>(button._animator));
    // Only the tile is scaled. The title is its sibling, so it keeps its size while the tile pops
    // in or shrinks away.
    AddClips(*button._animator, button._panelButton->Node());
}

} // namespace game
