/*
 * Lays out the building blocks of the UI kit on one page, with fixed sample texts and callbacks
 * left empty, and shoots it twice: plain and under a dialog. Parts assembles the controls,
 * LevelCard fills the tray at the bottom, and Page joins both on a canvas. No game is launched, so
 * what is shown depends only on the kit and these values.
 */
#include "gallery/Gallery.h"
#include "game/common/hud/SafeArea.h"
#include "game/common/kit/Kit.h"

namespace gallery {
namespace {

using namespace game;
using namespace game::kit;

// Sets the value on the bar's Slider component, so `bar` must be an element that carries one, such
// as ProgressBar or SliderBar.
Element Filled(Element bar, float share) {
    return bar.Set<Slider>([share](Slider& slider) { slider.SetValue(share); });
}

// The bar's label is fixed text and does not follow `share`; 7 / 16 is about 0.44, the share of
// the middle card.
Element LevelCard(Theme::Tone tone, const char* icon, const char* name, float share) {
    return Card(tone).With(Icon(icon, 170), Heading(name, Theme::BodyText, tone.Lip),
                           Filled(ProgressBar({}, "7 / 16"), share));
}

Element Parts() {
    const auto locked = [](Button& button) { button.SetInteractable(false); };
    // Turns off the highlight of the second tab, so that the strip shows one selected and one
    // unselected tab. It relies on the tab having a node at this exact path.
    const auto hide = [](SceneNode& tab) { tab.FindChild("Face/Highlight")->SetActive(false); };
    return Column(
        Row(IconButton({}, "icons/home"), Space(10), Counter("icons/energy", "87", {}), Space(10),
            Counter("icons/gem", "12.4k"), IconButton({}, "icons/settings")),
        Row(SideButton({}, "icons/shop", Heading("Shop", Theme::CaptionText)),
            SideButton({}, "icons/gift", Tag("2d 4h")).With(Badge()), Notice("No power, please wait")),
        Space(0),
        Paper().Pad(40).Gap(20).With(
            TabStrip().With(Tab({}, "Levels", {}), Tab({}, "Stickers", {}).Then(hide)),
            Row(PlainButton({}, "Play"), PlainButton({}, "Claim", Theme::Yellow),
                PlainButton({}, "Locked").Set<Button>(locked)),
            Row(VideoButton({}, "+25"), PriceButton({}, "icons/gem", "50"), CloseButton({})),
            Row(RewardCell("icons/coin", "1200"), RewardCell("icons/hint", "x3").With(Badge("2", Theme::Green)),
                Column(Row(Switch({}), Switch({}).Set<Toggle>([](Toggle& on) { on.SetIsOn(true); })),
                       Filled(SliderBar({}), 0.6f))),
            Row(Amount("icons/water", "60"), TimerTag("01:42"), TextField({}, "Type here"))),
        Row(Speech().With(Body("Merge two equal stickers!")), Stack(Hand().At(Anchor::Top)).Size(200),
            Stack(Arrow().At(Anchor::Bottom)).Size(200)));
}

// Returns the canvas's Ui so that a caller can add more to the same page, as the dialog shot does.
// The shares of 1, 0.44 and 0.02 show a bar that is full, partly filled and nearly empty.
Ui Page(SceneNode& root) {
    const Ui page = Canvas::Overlay(root.AddChild("Sheet")).Node();
    page.Add(Wallpaper(Theme::SkyTop, Theme::SkyBottom));
    page.Add(Tray()
                 .Dock(Anchor::Bottom)
                 .With(Row(LevelCard(Theme::Green, "icons/stickleback", "Ocean", 1),
                           LevelCard(Theme::Blue, "icons/home", "Home", 0.44f),
                           LevelCard(Theme::Purple, "icons/farm", "Farm", 0.02f))));
    page.Add(Stack(Parts().Dock(Anchor::Top, Theme::ScreenMargin)).Stretch().Add<SafeArea>());
    return page;
}

const Tour Kit("Kit", [](Gallery& gallery) {
    gallery.Stage(Page);
    gallery.Shoot("Kit");
    // Builds the page afresh and hangs the dialog on a child node of it, so the dialog is seen
    // over a filled screen.
    gallery.Stage([](SceneNode& root) {
        Ui(Page(root).Node().AddChild("Dialog"))
            .Dialog("More energy", {},
                    Column(Showcase("icons/energy", "+100"),
                           Row(VideoButton({}, "+25"), PriceButton({}, "icons/gem", "50")),
                           Caption("Next energy in 01:42")));
    });
    gallery.Shoot("KitDialog");
});

} // namespace
} // namespace gallery
