/*
 * Describes the kit's pressable controls as Elements and wires their behaviour in steps that run
 * when the element is built. The buttons and tabs all pass through Pressable, which hangs the
 * Button on an outer node and makes the visible face its first child. SinkWhenPressed and
 * ShowSwitch reach nodes by that position or by name, so they run from Set, once the children
 * exist. Name only stores the latest value, so a wrapper renames what it wraps.
 */
#include "game/common/kit/Kit.h"

namespace game::kit {
namespace {

Art Toned(std::string_view shape, Theme::Tone tone) {
    return fmt::format("ui/{}-{}", shape, tone.Name);
}

Element ButtonWords(Words words, Theme::Tone tone) {
    return Heading(std::move(words), Theme::ButtonText, tone.Lip);
}

/// The first child is the face.
void SinkWhenPressed(Button& button) {
    // The reference is kept by the handler, so the face must stay the first child from the start:
    // a node put before it would sink in its place.
    SceneNode& face = button.Node().Child(0);
    button.OnPressedChanged.Subscribe(face, [&face](bool pressed) { ShowPressed(face, pressed); });
}

// Moves the knob to its side and colours the face behind it; 0 seconds is used to set the state
// without a slide. The knob is 92 wide in a switch of 184, so a travel of 42 leaves 92 - 46 - 42 =
// 4 between it and the end.
void ShowSwitch(Toggle& toggle, float seconds) {
    constexpr float KnobTravel = 42;
    SceneNode& knob = *toggle.Node().FindChild("Face/Knob");
    // Without this a second tap during the slide would leave two tweens pulling the knob to
    // opposite sides.
    Tween::KillPlacement(knob);
    Tween::LocalMoveAxis(knob, 0, toggle.IsOn() ? KnobTravel : -KnobTravel, seconds).Ease(Ease::OutBack).Unscaled();
    Tween::Tint(knob.Parent()->Get<Image>(), toggle.IsOn() ? Theme::Green.Face : Theme::Grey.Face, seconds).Unscaled();
}

} // namespace

Element Pressable(Slot<Button> button, Element face) {
    return Stack(face.Name("Face").Stretch()).Name("Button").Add(button).Set<Button>(SinkWhenPressed);
}

Element FacedButton(Slot<Button> button, Theme::Tone tone, std::vector<Element> contents) {
    // The larger last inset keeps the contents clear of the lip, so they look centred on the
    // raised part of the face.
    Element row = Row(contents).Gap(Theme::SmallGap).Stretch({Theme::Gap, 0, Theme::Gap, Theme::Lip});
    return Pressable(button, Picture(Toned("button", tone)).With(std::move(row)))
        .Size(Theme::ButtonWidth, Theme::ButtonHeight);
}

Element PlainButton(Slot<Button> button, Words words, Theme::Tone tone) {
    // An empty text would leave the button without a name to be found by, hence the fallback.
    return FacedButton(button, tone, {ButtonWords(words, tone)}).Name(words.Text.empty() ? "Button" : words.Text);
}

Element PriceButton(Slot<Button> button, Art currency, Words price, Theme::Tone tone) {
    return FacedButton(button, tone, {Icon(std::move(currency)), ButtonWords(std::move(price), tone)}).Name("Buy");
}

Element VideoButton(Slot<Button> button, Words words) {
    return PriceButton(button, "icons/video", std::move(words), Theme::Blue).Name("Video");
}

Element IconButton(Slot<Button> button, Art icon, Theme::Tone tone) {
    Element face = Picture(Toned("button", tone))
                       .Set<Image>([](Image& image) { image.SliceScale = 0.7f; })
                       .With(Icon(std::move(icon)).Stretch({8, 4, 8, 4 + Theme::Lip}));
    return Pressable(button, std::move(face)).Size(Theme::IconButtonSize);
}

Element RoundButton(Slot<Button> button, Art glyph, Theme::Tone tone, float size) {
    // The insets are shares of the size, so the mark stays square and a little above the centre:
    // at 100 it is 56 by 56, with 18 on one side and 26 on the other.
    Element mark = Picture(std::move(glyph)).Stretch({size * 0.22f, size * 0.18f, size * 0.22f, size * 0.26f});
    return Pressable(button, Picture(Toned("round", tone)).With(std::move(mark))).Size(size);
}

Element CloseButton(Slot<Button> button) {
    return RoundButton(button, "ui/cross", Theme::Red).Name("Close");
}

Element SideButton(Slot<Button> button, Art icon, Element foot) {
    Element face =
        Picture("ui/tile").With(Icon(std::move(icon)).Stretch({6, 2, 6, 16}), foot.At(Anchor::Bottom, {0, -4}));
    return Pressable(button, std::move(face)).Size(Theme::SideButtonSize);
}

Element Switch(Slot<Toggle> toggle) {
    return Stack(Picture("ui/pill").Name("Face").Stretch().With(Picture("ui/toggle-knob").Name("Knob").Size(92)))
        .Name("Switch")
        .Size(184, 100)
        .Add(toggle)
        .Set<Toggle>([](Toggle& control) {
            // A Toggle is passed as a Button here, so the whole switch face sinks like any other.
            SinkWhenPressed(control);
            ShowSwitch(control, 0);
            control.OnShownChanged.Subscribe(control, [&control] {
                // A switch that is not showing jumps to its new state, so no slide is left to play
                // when it appears.
                ShowSwitch(control, control.IsActiveAndEnabled() ? Theme::PopSeconds / 2 : 0.0f);
            });
        });
}

Element Tab(Slot<Button> button, Words words, Slot<SceneNode> highlight) {
    Element face = Stack(Picture(Toned("button", Theme::Blue)).Name("Highlight").Stretch().Bind(highlight),
                         Heading(words, Theme::BodyText).Stretch({Theme::Gap, 0, Theme::Gap, Theme::Lip / 2}));
    // FillWidth has to follow Size, which resets the share to 0. With a width of 0 and a share of
    // 1 each, tabs divide the strip equally however long their words are.
    return Pressable(button, std::move(face)).Name(words.Text).Size(0, Control::MinTouchSize).FillWidth();
}

Element TabStrip() {
    return Row().Name("Tabs").Do([](SceneNode& node) { node.Add<Image>(Sprite::Named("ui/well")); }).Pad(10).Gap(10);
}

Element TextField(Slot<InputField> field, std::string placeholder) {
    const auto line = [](Words words, Color color) {
        return Text(std::move(words), Theme::OnPaper(Theme::BodyText, color))
            .Stretch({Theme::Gap, 0})
            .Align(Anchor::Left);
    };
    return Picture("ui/well")
        .Name("Field")
        .Size(Theme::ButtonWidth, Control::MinTouchSize)
        .With(line({}, Theme::Ink), line(std::move(placeholder), Theme::SoftInk))
        .Set<InputField>([field](InputField& input) {
            // These indices follow the order in With above: the typed text first, then the
            // placeholder.
            input.Display = input.Node().Child(0).Get<Label>();
            input.Placeholder = input.Node().Child(1);
            field.Fill(input);
        });
}

Element SliderBar(Slot<Slider> slider) {
    return ProgressBar(slider, {}, "ui/bar-fill-green").Name("Slider").Set<Slider>([](Slider& bar) {
        bar.TakesTouches = true;
        // The handle is built here because it goes under the Track node, which exists only once
        // ProgressBar's children are built.
        bar.Handle = RectOf(
            Picture("ui/toggle-knob").Size(84).At(Anchor::Center, {-20, 0}).BuildUnder(*bar.Node().FindChild("Track")));
    });
}

} // namespace game::kit
