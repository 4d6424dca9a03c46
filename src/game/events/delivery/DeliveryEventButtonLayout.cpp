/*
 * Builds the scene tree of the delivery button and fills the fields of the DeliveryEventButton
 * through the slots that the elements bind. The elements are described first, from the key strip
 * up to the stacked whole, and ui.Become() then turns them into nodes. What comes after that call
 * works on the bound fields, so it can't move above it. The tile sits at the top, and the progress
 * column and the locked notice share the place beneath it. Which of them shows later is decided
 * through the bound panels.
 */
#include "engine/motion/ClipPlayer.h"
#include "game/board/cards/LevelCardView.h"
#include "game/common/kit/Kit.h"
#include "game/events/delivery/DeliveryEventButton.h"

namespace game {

using namespace kit;

namespace {

constexpr float Width = DeliveryEventButton::Width;
constexpr float Tile = Theme::SideButtonSize;
constexpr float ActionHeight = 120;
constexpr float Height = DeliveryEventButton::Height;
// The height has room for the tile, one timer tag, one action button and two gaps, which is just
// what the progress column needs with one of its three buttons showing. Another visible button
// would reach a further 120 plus a gap below the declared size.
static_assert(Width == Tile && Height == Tile + Theme::TagHeight + ActionHeight + 2 * Theme::SmallGap);
/// The level's card, shrunk onto the tile.
constexpr float CardScale = 0.5f;
constexpr float CardHalfHeight = 84;

// The tone picks the sprite by its name, and the bottom margin of Theme::Lip keeps the contents
// off the button's lip.
Element SmallButton(Slot<Button> button, Theme::Tone tone, Element contents) {
    Element face = Picture(fmt::format("ui/button-{}", tone.Name)).With(contents.Stretch({6, 0, 6, Theme::Lip}));
    return Pressable(button, std::move(face)).Size(Width, ActionHeight);
}

// An empty slot leaves the words fixed, as for "Free"; a bound one, as for "SEND", lets the text
// be changed later.
Element Label(Slot<engine::Label> label, std::string words, Theme::Tone tone) {
    return Heading({std::move(words), label}, Theme::CaptionText, tone.Lip);
}

} // namespace

void LayOut(DeliveryEventButton& button, Ui ui) {
    button._colorIconDefault = Color::White();
    button._colorIconUnused = Color::Hex(0xb9b4c9);

    // The pill image is added to the row's own node, so _keyPanel takes in the backdrop, the icon
    // and the text together.
    Element keys =
        Row(Icon("icons/key-sticker", 52), Text(button._keyText, Theme::OnPaper(Theme::SmallText, Color::White())))
            .Name("Keys")
            .Do([](SceneNode& node) { node.Add<Image>(Sprite::Named("ui/pill")); })
            .Tint(Theme::Groove)
            .FillWidth(0)
            .Height(Theme::TagHeight)
            .Pad({8, 0, 18, 0})
            .At(Anchor::Bottom, {0, 6})
            .Bind(button._keyPanel);
    // The plain icon and the wiggling one on its rays fill the same tile and are both built
    // visible. They are bound apart, to _icon and _boxIconPanel, so that one can be swapped for
    // the other.
    Element face = Picture("ui/tile").With(
        Icon("icons/delivery").Stretch({10, 10, 10, 18}).Bind(button._icon),
        Stack(Rays(Tile, Theme::Yellow.Face).At(Anchor::Center),
              Animated(Motif::Wiggle, Vec2(Tile - 20), Icon("icons/delivery", Tile - 20)).At(Anchor::Center))
            .Stretch()
            .Bind(button._boxIconPanel),
        keys);
    Element tile =
        Pressable(button._button, std::move(face)).Name("Delivery event").Size(Tile).At(Anchor::Top, {0, -Tile / 2});

    // The panel bound here is the outer node, while the pulse sits on its child called "Motion".
    // The lookup below depends on that name and dereferences the result, so renaming the child
    // breaks the layout.
    Element action =
        Animated(Motif::Pulse, {Width, ActionHeight},
                 SmallButton(button._smallButton, Theme::Green, Label(button._smallButtonText, "SEND", Theme::Green))
                     .Name("Delivery action"))
            .Bind(button._smallButtonPanel)
            .Then([&button](SceneNode& node) {
                button._smallButtonAnimation = node.FindChild("Motion")->Get<Attention>();
            });
    Element freeSkip =
        SmallButton(button._freeSkipButton, Theme::Green, Label({}, "Free", Theme::Green)).Name("Free skip");
    Element paidSkip =
        SmallButton(
            button._cointSkipButton, Theme::Green,
            Row(Icon("icons/gem", 56), Heading(button._countCoinSkipText, Theme::CaptionText, Theme::Green.Lip)).Gap(4))
            .Name("Skip");
    Element progress = Column(Tag(button._timerText).Bind(button._timerPanel), action, freeSkip, paidSkip)
                           .Gap(Theme::SmallGap)
                           .Width(Width)
                           .Pin(Anchor::Top, {0, -Tile - Theme::SmallGap})
                           .Bind(button._progressPanel);
    // It takes the same offset as the progress column and starts hidden, so the two must be shown
    // in turn. Wrapping lets a long text break within the button's width.
    Element locked = Column(Icon("icons/lock", 64), Text(button._lockedText,
                                                         [] {
                                                             TextStyle style = Theme::OnColor(Theme::SmallText);
                                                             style.Wrap = true;
                                                             return style;
                                                         }())
                                                        .Width(Width))
                         .Width(Width)
                         .Pin(Anchor::Top, {0, -Tile - Theme::SmallGap})
                         .Hidden()
                         .Bind(button._lockedPanel);

    // The tile, the progress and the notice share one node, so the bounce below moves them
    // together and leaves the level card and the finger alone.
    Element eventCard = Stack(tile, progress, locked).Stretch().Bind(button._eventCardView);
    Element card = Part(Slot(button.LevelCardView)).Scale(CardScale).At(Anchor::Top, {0, -CardHalfHeight}).Hidden();
    // The button stands at the screen's right edge, and the hand reaches to the right of its tip.
    Element finger = Hand().At(Anchor::Center, {-40, -40}).Hidden().Bind(button._tutorialFinger);

    ui.Become(Stack(eventCard, card, finger)
                  .Name("DeliveryEventButton")
                  .Size(Width, Height)
                  .Add<ClipPlayer>(button._animation));
    // The icon's colour tells whether it can be used, so the tile keeps its own.
    button._button->GreyWhenLocked = false;
    // The two curves oppose each other: at 0.08 s one is at 1.08 and the other at 0.92, and at 0.2
    // s they have swapped sides. Both end at 1, so playing the clip again starts from the normal
    // size.
    button._animation->Add("PanelBounceEffect", 0.32f)
        .Scale(*button._eventCardView, {{0, 1}, {0.08f, 1.08f}, {0.2f, 0.97f}, {0.32f, 1}},
               {{0, 1}, {0.08f, 0.92f}, {0.2f, 1.04f}, {0.32f, 1}});
}

} // namespace game
