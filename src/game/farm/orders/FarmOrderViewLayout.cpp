/*
 * Builds the widgets of an order's card in code and binds them to the fields that FarmOrderView
 * works with. LayOut gives the view two builders, which make one row each time the view
 * instantiates a crop or a reward, so a card starts with both lists empty. The parts that the view
 * switches on later start hidden.
 */
#include "game/common/kit/Kit.h"
#include "game/common/tutorial/TutorialFinger.h"
#include "game/farm/orders/FarmOrderView.h"

namespace game {

using namespace kit;

namespace {

FarmOrderConditionItemView& BuildCondition(SceneNode& node) {
    auto& item = node.Add<FarmOrderConditionItemView>();
    // SetCompletedMark shows this panel and the tick below together, so both start hidden.
    Ui(node).Become(Stack(
        Picture("ui/rounded").Tint(Theme::Green.Face.WithAlpha(0.35f)).Stretch().Hidden().Bind(item.CompletePanel),
        Row(Stack(Icon({Sprite(), item.Icon}, 84),
                  Stack(Picture("ui/round-green").Size(44).With(Picture("ui/tick").Size(28)))
                      .At(Anchor::BottomRight, {-4, 4})
                      .Hidden()
                      .Bind(item.CompleteMark))
                .Size(88),
            Text(item.Count, Theme::OnPaper(Theme::CaptionText)))
            .Gap(2)));
    return item;
}

FarmOrderRewardItemView& BuildReward(SceneNode& node) {
    auto& item = node.Add<FarmOrderRewardItemView>();
    Ui(node).Become(Row(Icon({Sprite(), item.Icon}, 52), Text(item.Count, Theme::OnPaper(Theme::SmallText))).Gap(0));
    return item;
}

} // namespace

void LayOut(FarmOrderView& view, Ui ui) {
    view.ConditionItemPrefab = {"Condition", BuildCondition};
    view.RewardItemPrefab = {"Reward", BuildReward};
    // The spacer between the two lists keeps the crops at the top and the rewards at the bottom,
    // however many rows there are.
    Element face =
        Stack(Picture("ui/card-yellow").Stretch().Hidden().Bind(view.CompleteBackground),
              Column(Column().Gap(0).Bind(view.ConditionParent), Spacer(), Row().Gap(4).Bind(view.RewardParent))
                  .Pad({10, 14})
                  .Stretch());
    ui.Become(Stack(Paper().Stretch(), Pressable(view.OrderButton, std::move(face)).Name("Order").Stretch(),
                    Part<TutorialFinger>(view.Finger).At(Anchor::Bottom, {30, 10}).Hidden())
                  .Size(204, 290));
}

} // namespace game
