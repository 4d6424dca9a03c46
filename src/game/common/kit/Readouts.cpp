/*
 * Describes the text and read-outs of the interface as Elements put together from smaller ones.
 * The steps given to Do, Then and Set run on a node only when the Element is built, and that is
 * also when the callers' Slots are filled with the labels, sliders and nodes. Elements are drawn
 * in the order they are listed, so backgrounds come before what lies on them.
 */
#include "game/common/kit/HandTurn.h"
#include "game/common/kit/Kit.h"

namespace game::kit {
namespace {

constexpr TextStyle Wrapped(TextStyle style) {
    style.Wrap = true;
    return style;
}

/// A row in a pill, as wide as its contents.
Element Pill(std::string name, Color color, float height) {
    // Row fills its column's width by default, which FillWidth(0) takes back. The side padding
    // grows with the height to keep text off the round ends: 48 high gives about 20.
    return Row()
        .Name(std::move(name))
        .Do([](SceneNode& node) { node.Add<Image>(Sprite::Named("ui/pill")); })
        .Tint(color)
        .FillWidth(0)
        .Height(height)
        .Pad({height * 0.42f, 0});
}

// `rightInset` is the room kept free to the right of the number: 24 for a plain counter, 80 when a
// plus sign sits there.
Element CounterWith(Art icon, Words amount, float rightInset) {
    return Picture("ui/counter")
        .Name("Counter")
        .Size(Theme::CounterWidth, Theme::CounterHeight)
        .With(Text(std::move(amount), Theme::OnPaper(48)).Stretch({64, 0, rightInset, 4}),
              Icon(std::move(icon), 120).At(Anchor::Left, {10, 2}));
}

/// A pointer whose node is at the tip that the sprite's pivot marks. A tap on it is meant for what it points at.
Element Pointer(const char* sprite) {
    // The pivot is read from the Image, so this step has to run after the one in which Picture
    // adds it.
    return Picture(sprite).PassesTouches().Then(
        [](SceneNode& node) { RectOf(node).SetPivot(node.Get<Image>().GetSprite().Pivot()); });
}

} // namespace

Element Text(Words words, TextStyle style) {
    return Element("Text").Do([=](SceneNode& node) { words.Field.Fill(node.Add<Label>(words.Text, style)); });
}

Element Body(Words words, float size) {
    TextStyle style = Wrapped(Theme::OnPaper(size));
    style.Weight = FontWeight::Medium;
    return Text(std::move(words), style).FillWidth();
}

Element Caption(Words words) {
    return Text(std::move(words), Wrapped(Theme::OnPaper(Theme::CaptionText, Theme::SoftInk))).FillWidth();
}

Element Heading(Words words, float size, Color outline) {
    return Text(std::move(words), Theme::OnColor(size, outline));
}

Element Amount(Art icon, Words amount, TextStyle style) {
    // The icon follows the text's size: 56 gives an icon of about 90.
    return Row(Icon(std::move(icon), style.Size * 1.6f), Text(std::move(amount), style))
        .Name("Amount")
        .Gap(6)
        .FillWidth(0);
}

Element Ribbon(Words title) {
    return Picture("ui/ribbon")
        .Name("Ribbon")
        .Size(680, Theme::RibbonHeight)
        .With(Heading(std::move(title), Theme::TitleText, Theme::Purple.Lip).Stretch({80, 8, 80, 36}));
}

Element Counter(Art icon, Words amount) {
    return CounterWith(std::move(icon), std::move(amount), 24);
}

Element Counter(Art icon, Words amount, Slot<Button> button, Slot<SceneNode> plus) {
    Element sign = Picture("ui/round-green")
                       .Size(80)
                       .At(Anchor::Right, {-40, 0})
                       .With(Picture("ui/plus").Stretch({18, 14, 18, 22}));
    // Pressable needs a size of its own, so the counter's size is repeated on the button around
    // it.
    return Pressable(button, CounterWith(std::move(icon), std::move(amount), 80).With(sign.Name("Plus").Bind(plus)))
        .Size(Theme::CounterWidth, Theme::CounterHeight);
}

Element ProgressBar(Slot<Slider> slider, Words words, Art fill) {
    constexpr float Rim = 5;
    // The fill is never narrower than it is high, so a sliver of progress is still round.
    constexpr float Stub = Theme::BarHeight - 2 * Rim;
    // With Rim 5 and a height of 52, Stub is 42. The track starts 5 + 42 = 47 from the left, and
    // the fill reaches 42 back out of it, so a fill with no share of the track is still 42 wide
    // and 42 high.
    return Picture("ui/pill")
        .Name("Bar")
        .Tint(Theme::Groove)
        .Size(Theme::CellSize, Theme::BarHeight)
        .FillWidth()
        .With(Stack(Picture(std::move(fill)).Name("Fill").Stretch({-Stub, 0, 0, 0}))
                  .Name("Track")
                  .Stretch({Rim + Stub, Rim, Rim, Rim}),
              Heading(std::move(words), Theme::SmallText + 2).Stretch({Theme::SmallGap, -Theme::SmallGap}))
        .Set<Slider>([slider](Slider& bar) {
            // It only shows a value, so a touch must not drag it.
            bar.TakesTouches = false;
            // The path repeats the names given to the two nodes above; renaming either one there
            // breaks this lookup, whose result is used unchecked.
            bar.Fill = RectOf(*bar.Node().FindChild("Track/Fill"));
            slider.Fill(bar);
        });
}

Element Tag(Words words, Color color) {
    return Pill("Tag", color, Theme::TagHeight)
        .With(Text(std::move(words), Theme::OnPaper(Theme::SmallText, Color::White())));
}

Element TimerTag(Words time) {
    // The clock is 64 high, so it stands out above and below the 48 of the pill. The left padding
    // of 54 keeps the time clear of it.
    constexpr float Clock = Theme::TagHeight + 16;
    return Tag(std::move(time))
        .Name("Timer")
        .Pad({Clock - 10, 0, 20, 0})
        .With(Icon("icons/clock", Clock).At(Anchor::Left, {18, 0}));
}

Element Badge(Words words, Theme::Tone tone) {
    // The tone's name picks the sprite, so a tone can be used here only if it has a "ui/round-"
    // picture. Its lip outlines the text.
    return Picture(fmt::format("ui/round-{}", tone.Name))
        .Name("Badge")
        .Size(62)
        .At(Anchor::TopRight, {-10, -10})
        .With(Heading(std::move(words), Theme::CaptionText, tone.Lip).Stretch({0, 0, 0, 5}));
}

Element RewardCell(Art icon, Words amount) {
    // Stretch decides the icon's real area, 166 by 158 in a cell of 210. The size passed to Icon
    // still matters, since it sets how far the shadow falls.
    return Picture("ui/well")
        .Name("Reward")
        .Size(Theme::CellSize)
        .With(Icon(std::move(icon), Theme::CellSize).Stretch({22, 12, 22, 40}),
              Heading(std::move(amount), Theme::BodyText + 4).Height(68).Dock(Anchor::Bottom, {10, 6}));
}

Element Showcase(Art icon, Words amount) {
    constexpr float Height = 440;
    constexpr float IconSize = 320;
    // The rays are listed first so that they turn behind the icon, which is raised by 24 to leave
    // room for the amount along the bottom.
    return Picture("ui/well")
        .Name("Showcase")
        .Size(Height)
        .FillWidth()
        .With(Rays(Height).At(Anchor::Center),
              Animated(Motif::Bob, Vec2(IconSize), Icon(std::move(icon), IconSize)).At(Anchor::Center, {0, 24}),
              Heading(std::move(amount), Theme::HugeText).Height(120).Dock(Anchor::Bottom, {Theme::Gap, 8}));
}

Element Notice(Words words) {
    return Pill("Notice", Theme::Groove, 110)
        .With(Text(std::move(words), Theme::OnPaper(Theme::BodyText, Color::White())));
}

Element Hand(bool taps) {
    // A box of no size puts the pointer's pivot, its tip, at the element's position, so a tap
    // shrinks the hand towards the tip and the tip stays in place. HandTurn goes on the outer
    // element, apart from the node that Attention moves.
    Element hand = taps ? Animated(Motif::Tap, Vec2(0), Pointer("ui/hand")) : Pointer("ui/hand");
    return hand.PassesTouches().Add<HandTurn>();
}
Element Arrow() {
    return Animated(Motif::Bob, Vec2(0), Pointer("ui/arrow"));
}

} // namespace game::kit
