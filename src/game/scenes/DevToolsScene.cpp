/*
 * Adds the developer's helpers: a spot in the header that goes with the cheats window, keyboard
 * cheats, and a strip of cheats on the farm's screen. BuildFarm must have run, because the strip
 * is reached through the meta manager, the farm controller, its UI holder and that holder's
 * canvas, which are set there. Both local builders bind elements to local Refs, add the tree, and
 * only then pass the filled Refs to the component's fields.
 */
#include "engine/ui/Control.h"
#include "game/common/hud/SafeArea.h"
#include "game/devtools/CheatsPanel.h"
#include "game/devtools/DevKeyboardsCheats.h"
#include "game/devtools/DevWindowController.h"
#include "game/devtools/FarmDevCheats.h"
#include "game/farm/FarmController.h"
#include "game/farm/MetaManager.h"
#include "game/farm/screen/FarmUIHolder.h"
#include "game/scenes/GameScene.h"

namespace game {
namespace {

using namespace kit;

/// Below the first counter of the header, where it shows only a timer or nothing.
constexpr Vec2 HiddenSpotOffset{-160, -175};
constexpr Vec2 HiddenSpotSize{240, 120};

void BuildWindow(GameScene& scene) {
    UIHolder& holder = scene.Holder;
    Ref<RectTransform> spot;
    SceneNode& header = scene.Header.Add(Stack(Element("DevWindowSpot")
                                                   .Size(HiddenSpotSize.x, HiddenSpotSize.y)
                                                   .At(Anchor::Top, HiddenSpotOffset)
                                                   .Bind(spot))
                                             .Name("DevWindowController")
                                             .Stretch()
                                             .Add<SafeArea>());
    DevWindowController& controller = header.Add<DevWindowController>();
    controller._openDevWindowButton = spot;
    controller._developerWindow = scene.Developer.Place<CheatsPanel>();
    holder.DevWindowController = controller;
}

// The words serve as both the heading and the node's name. The Ref belongs to the caller and is
// filled through the reference, so it must stay alive until the element is built.
Element FarmStripButton(Ref<Button>& button, const char* words, Art icon) {
    return FacedButton(button, Theme::Green, {Icon(std::move(icon), 72), Heading(words, Theme::BodyText)})
        .Name(words)
        .Size(220, 124);
}

void BuildFarmStrip(GameScene& scene) {
    FarmController& farm = *scene.Game.MetaManager->FarmController;
    SceneNode& screen = farm.FarmUIHolder->Canvas->Node();
    Ref<SceneNode> strip;
    Ref<Button> soft;
    Ref<Button> water;
    Ref<Toggle> inter;
    SceneNode& node = Ui(screen).Add(
        Stack(Card(Theme::Purple)
                  .Name("FarmDevCheats")
                  .With(Row(FarmStripButton(soft, "+100", "icons/coin"), FarmStripButton(water, "+50", "icons/water"),
                            Heading("No interstitials", Theme::BodyText, Theme::Purple.Lip),
                            Switch(inter).Name("No interstitials"))
                            .Gap(Theme::SmallGap))
                  .At(Anchor::Top, {0, -640})
                  .Bind(strip))
            .Stretch()
            .Add<SafeArea>());
    // The component sits on the outer node, which fills the screen, while _strip is the card
    // inside, so the card can be hidden without switching the component off.
    FarmDevCheats& cheats = node.Add<FarmDevCheats>();
    cheats._strip = strip;
    cheats._addSoftButton = soft;
    cheats._addWaterButton = water;
    cheats._disableInterToggle = inter;
}

} // namespace

void BuildDevTools(GameScene& scene) {
    BuildWindow(scene);
    scene.Game.DevKeyboardsCheats = scene.AddManager<DevKeyboardsCheats>();
    BuildFarmStrip(scene);
}

} // namespace game
