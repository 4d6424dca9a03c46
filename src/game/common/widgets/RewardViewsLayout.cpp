/*
 * Builds the reward views from one shared kind of cell and binds its parts to their references.
 */
#include "game/common/kit/Kit.h"
#include "game/common/widgets/RewardViews.h"

namespace game {

using namespace kit;

void LayOut(NumberAnimatorRewardItemView& view, Ui ui) {
    Ref<Label> amount;
    ui.Become(RewardCell(view.Icon, amount));
    // The animator must sit on the label's own node, since that is where it looks for its Label.
    view.Text = amount->Node().Add<NumberAnimator>();
}

void LayOut(RewardItemView& view, Ui ui) {
    ui.Become(RewardCell(view.Icon, view.Text));
}

void LayOut(ResourceData& view, Ui ui) {
    Element usual =
        Tag(view.DiscountText)
            .Pin(Anchor::TopLeft, {-8, 12})
            .With(Picture(Sprite::White()).Tint(Theme::Red.Face).Height(5).Dock(Anchor::Center, {10, 0}).Angle(12));
    Element multiple = Badge(view.DiscountXText).Size(84);
    // Starts hidden; SetCountText shows the panel when there is a discount.
    ui.Become(RewardCell(view.IconImage, view.ResourceText)
                  .With(Stack(usual, multiple).Stretch().Hidden().Bind(view.ResourceDiscountPanel)));
}

} // namespace game
