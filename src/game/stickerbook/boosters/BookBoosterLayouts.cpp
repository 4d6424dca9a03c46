/*
 * Builds the booster widgets, with icon, text and side chosen by booster id.
 * StickingHintController::Build puts the controller and the effects on the panel's own node, then
 * adds a button and two popups for each booster to the lists from which the controller's Init
 * picks by id.
 */
#include "game/common/kit/Kit.h"
#include "game/common/tutorial/TutorialFinger.h"
#include "game/stickerbook/boosters/BookBoosterEffects.h"
#include "game/stickerbook/boosters/BookBoosterViews.h"
#include "game/stickerbook/boosters/StickingHintController.h"

namespace game {

using namespace kit;

namespace {

struct BoosterLook {
    const char* Icon;
    const char* Purpose;
    /// Which end of the tray its button sits on.
    Vec2 Side;
};

BoosterLook LookOf(BookBoosterId id) {
    // Every id but Hint falls through to the look below, so a new booster needs its own case here.
    if (id == BookBoosterId::Hint)
        return {"icons/hint", "Shows where the next sticker goes.", Anchor::Left};
    return {"icons/magic-sticking", "Sticks every waiting sticker at once.", Anchor::Right};
}

/// A part that belongs to one booster, hidden.
template <class T>
T& PlaceFor(Ui parent, BookBoosterId id) {
    SceneNode& node = parent.Node().AddChild(TypeName(typeid(T))).SetActive(false);
    T& part = node.Add<T>();
    // Must be set before LayOut, which reads the id to choose the look.
    part.BoosterId = id;
    LayOut(part, Ui(node));
    return part;
}

} // namespace

void LayOut(BookBoosterButtonView& view, Ui ui) {
    const BoosterLook look = LookOf(view.BoosterId);
    // The offset moves the button inwards from its end of the tray: a side with x 0 gives 120, one
    // with x 1 gives -120.
    ui.Become(
        Stack(Picture("ui/glow").Size(260).Bind(view._glow),
              IconButton(view._button, look.Icon).Size(BookBoosterButtonView::Side).Name(BoosterName(view.BoosterId)),
              Badge(view._countText, Theme::Purple).Bind(view._countPanel),
              Badge("+", Theme::Green).Bind(view._plusPanel), Part<TutorialFinger>().Bind(view._tutorialFinger))
            .Size(BookBoosterButtonView::Side)
            .At(look.Side, {(0.5f - look.Side.x) * 240, BookBoosterButtonView::Rise}));
}

void LayOut(BookBoosterInfoPopup& popup, Ui ui) {
    const BoosterLook look = LookOf(popup.BoosterId);
    // Claim is one more close button, without a handler of its own: the start amount is granted
    // when the popup's closing is reported.
    ui.Dialog(BoosterName(popup.BoosterId), popup.CloseButtons,
              Column(Showcase(look.Icon, popup._amountText), Body(look.Purpose),
                     PlainButton(popup.CloseButtons, "Claim", Theme::Yellow)));
}

void LayOut(BookBoosterPopupView& popup, Ui ui) {
    const BoosterLook look = LookOf(popup.BoosterId);
    // The price button is bound apart from the close buttons, because BookBoosterPopupView::Init
    // gives it the purchase handler.
    ui.Dialog(BoosterName(popup.BoosterId), popup.CloseButtons,
              Column(Showcase(look.Icon, popup._amountText), Body(look.Purpose),
                     PriceButton(popup._actionButton, "icons/gem", popup._priceText)));
}

StickingHintController& StickingHintController::Build(Ui panel, Ui shelf, Ui popups) {
    auto& controller = panel.Node().Add<StickingHintController>();
    auto& hint = panel.Node().Add<StickerBookHint>();
    panel.Add(Part<TutorialFinger>(hint.DragFinger).Hidden());
    controller._boosterHandlers = {hint, panel.Node().Add<StickerBookMagicSticking>()};
    for (const BookBoosterId id : {BookBoosterId::Hint, BookBoosterId::MagicSticking}) {
        controller._boosterViews.push_back(PlaceFor<BookBoosterButtonView>(shelf, id));
        controller._purchasePopups.push_back(PlaceFor<BookBoosterPopupView>(popups, id));
        controller._infoPopups.push_back(PlaceFor<BookBoosterInfoPopup>(popups, id));
    }
    return controller;
}

} // namespace game
