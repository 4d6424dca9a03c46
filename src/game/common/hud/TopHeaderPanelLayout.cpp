/*
 * Builds the header's row of home button, counters and settings button, and hands the references
 * to both the header and the UIHolder. It has to run before UIHolder::Init, which subscribes to
 * these buttons and starts these counters.
 */
#include "game/common/hud/SafeArea.h"
#include "game/common/hud/TopHeaderPanel.h"
#include "game/common/hud/UIHolder.h"
#include "game/common/kit/Kit.h"
#include "game/core/counters/EnergyPanel.h"
#include "game/farm/levels/ExpierenceBar.h"

namespace game {

using namespace kit;

void LayOut(TopHeaderPanel& header, Ui ui, UIHolder& holder) {
    // Makes an energy counter whose panel is created when its node is built. The field is captured
    // by reference so that the panel lands in the holder; the type is copied because it is gone by
    // then.
    const auto energy = [](Ref<EnergyPanel>& field, ItemResourceType type) {
        return Element().Do(
            [&field, type](SceneNode& node) { LayOut(*(field = node.Add<EnergyPanel>()), node, type); });
    };
    // The icons stick out to the left of their counters.
    Element counters =
        Row(energy(holder.EnergyPanel, ItemResourceType::Energy),
            energy(holder.EventEnergyPanel, ItemResourceType::EventEnergy).Hidden(),
            Part<SoftPanel>(holder.SoftPanel).Hidden(),
            Part<ExpierenceBar>(holder.ExpierenceBar).Hidden().Bind(header.Exp), Part<GemsPanel>(holder.HardPanel))
            .Gap(60)
            .Pad({40, 0, 0, 0})
            .Bind(header.ResourcesPanel);
    // The counters take the width that the buttons leave. SafeArea sits on the outer node and the
    // bound bar inside it, so its insets and the header's slide move different rectangles.
    ui.Become(Stack(Row(IconButton(header._homeButton, "icons/home").Name("Home"), counters.Width(0).FillWidth(),
                        IconButton(header._settingsButton, "icons/settings").Name("Settings"))
                        .Gap(Theme::SmallGap)
                        .Pad({15, 0})
                        .Dock(Anchor::Top, {15, 36})
                        .Bind(header._rectTransformPanel))
                  .Stretch()
                  .Add<SafeArea>());
    holder.ReturnHomeButton = header._homeButton;
    holder.SettingsButton = header._settingsButton;
}

} // namespace game
