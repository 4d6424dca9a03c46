/*
 * Builds the header, the tutorial finger, the shared popups, and the effects that fly to the
 * counters. Every object is stored on the holder, the game root or the popup manager, which is how
 * other code reaches it. The header is laid out first, since the payout effects take their targets
 * from the counter panels on the holder.
 */
#include "game/common/hud/Layers.h"
#include "game/common/hud/TopHeaderPanel.h"
#include "game/common/icons/IconAssetsService.h"
#include "game/common/notices/GameNotificationService.h"
#include "game/common/settings/SettingsPanel.h"
#include "game/common/tutorial/TutorialGameFinger.h"
#include "game/common/windows/PopupManager.h"
#include "game/core/counters/EnergyPanel.h"
#include "game/core/getmore/EnergyPopups.h"
#include "game/core/getmore/SupplyPopups.h"
#include "game/core/payout/ItemVisualSpawner.h"
#include "game/scenes/GameScene.h"
#include "game/sdk/placements/AdBreakPanel.h"

namespace game {
namespace {

using namespace kit;

void BuildPayout(GameScene& scene) {
    UIHolder& holder = scene.Holder;
    // Empty until the element below is bound to it, so the spawner has to be added before the
    // targets that use this node are listed.
    Ref<SceneNode> board;
    scene.Effects.Add(
        Stack(Element("FieldObjects").Bind(board)).Stretch().Add<ItemVisualSpawner>(holder.ItemVisualSpawner));
    using enum ItemVisualType;
    // Adding the spawner has just filled in the holder's reference, which is used here at once.
    // The counter panels must be set by now too. Types without a counter in the list share the
    // board node as their target.
    holder.ItemVisualSpawner->Targets = {{Gem, holder.HardPanel->IconTransform()},
                                         {Energy, holder.EnergyPanel->TextTransform()},
                                         {EventEnergy, holder.EventEnergyPanel->TextTransform()},
                                         {ColorSphere, board},
                                         {HardLootBox, board},
                                         {EnergyLootBox, board},
                                         {MagicSticking, board}};
    holder.ItemVisualSpawner->FarmTargets = {{Soft, holder.SoftPanel->IconTransform()}};
}

// Used for two popups of the same class, told apart only by the resource given to both the
// constructor and the layout. Their nodes share one name, so use the references in PopupManager to
// find the right one.
NewGetMoreEnergyPanel& PlaceCardPopup(Ui popups, ItemResourceType resource) {
    SceneNode& node = popups.Add(Element("NewGetMoreEnergyPanel"));
    auto& popup = node.Add<NewGetMoreEnergyPanel>(resource);
    LayOut(popup, node, resource);
    return popup;
}

void BuildWindows(GameScene& scene) {
    // Dereferenced straight away, so the manager must already be on the holder.
    PopupManager& popups = *scene.Holder.PopupManager;
    popups.GetMoreEnergyPanel = scene.Popups.Place<GetMoreEnergyPanel>();
    popups.GetMoreEventEnergyPanel = scene.Popups.Place<GetMoreEventEnergyPanel>();
    popups.NewGetMoreEnergyPanel = PlaceCardPopup(scene.Popups, ItemResourceType::Energy);
    popups.NewEventGetMoreEnergyPanel = PlaceCardPopup(scene.Popups, ItemResourceType::EventEnergy);
    popups.GetMoreSoftPopup = scene.Popups.Place<GetMoreSoftPopup>();
    scene.Holder.SettingsPanel = scene.Popups.Place<SettingsPanel>();
    // An ad may come at any moment, so its warning lies over every other window.
    scene.Holder.AdBreakPanel = scene.Effects.Place<AdBreakPanel>();
}

} // namespace

// The windows and payout steps both rely on references made earlier, so keep new steps after
// whatever they read.
void BuildHud(GameScene& scene) {
    UIHolder& holder = scene.Holder;
    scene.Game.IconAssetsService = scene.AddManager<IconAssetsService>();
    holder.TopHeaderPanel = scene.Header.Node().AddChild("TopHeaderPanel").Add<TopHeaderPanel>();
    LayOut(*holder.TopHeaderPanel, holder.TopHeaderPanel->Node(), holder);
    // Below the windows, so that it never points through one.
    holder.TutorialGameFinger =
        Ui(Canvas::Nested(scene.Hud.Add(Stack().Stretch()), UiOrder::Hud + 1).Node()).Place<TutorialGameFinger>();
    BuildWindows(scene);
    BuildPayout(scene);
    scene.Effects.Add(Stack().Stretch().Add<GameNotificationService>(holder.GameNotificationService));
}

} // namespace game
