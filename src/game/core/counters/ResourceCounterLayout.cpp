/*
 * Builds the header's counters and fills the references that their Init methods use. The three
 * LayOut functions share LayOutCounter, and the energy one adds a time label and the choice of
 * icons.
 */
#include "engine/motion/ClipPlayer.h"
#include "game/common/kit/Kit.h"
#include "game/core/counters/EnergyPanel.h"

namespace game {

using namespace kit;

void LayOutCounter(ResourceCounter& counter, Ui ui, const char* name, const char* icon) {
    ui.Node().SetName(name);
    ui.Become(Counter({icon, counter._icon}, counter._countText, counter._button, counter._plusButton)
                  .Add<ClipPlayer>(counter._iconAnimation));
    // A full energy counter locks its button and should not look disabled for it.
    counter._button->GreyWhenLocked = false;
    // Ends at scale 1, where it began, so repeated pulses do not change the icon's size.
    counter._iconAnimation->Add("Pulse", 0.25f)
        .Scale(counter._icon, {{0, 1}, {0.08f, 1.22f, Ease::OutQuad}, {0.25f, 1}});
}

void LayOut(SoftPanel& panel, Ui ui) {
    LayOutCounter(panel, ui, "Coins", "icons/coin");
}
void LayOut(GemsPanel& panel, Ui ui) {
    LayOutCounter(panel, ui, "Gems", "icons/gem");
}

void LayOut(EnergyPanel& panel, Ui ui, ItemResourceType type) {
    const bool ofEvent = type == ItemResourceType::EventEnergy;
    // Init picks the timer, the producer and the resource by this type, so it has to be set before
    // Init runs.
    panel._itemType = type;
    panel._energyBlueSprite = ofEvent ? "icons/event-energy" : "icons/energy";
    panel._energyBoostSprite = "icons/energy-boost";
    LayOutCounter(panel, ui, ofEvent ? "EventEnergy" : "Energy", panel._energyBlueSprite);
    ui.Add(Tag(panel._energyTimeText).Width(150).At(Anchor::Bottom, {0, -26}));
}

} // namespace game
