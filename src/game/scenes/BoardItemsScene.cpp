/*
 * Adds the board's special items, their popups and the boosters to a scene, and leaves references
 * to them in the scene's Game and Holder. BuildBoardItems has to run after BuildBoard, which
 * creates the item database and fills it by assignment; the item templates are appended to that
 * list here. The popup managers, the game container and the payout spawner must exist beforehand
 * as well. Visuals needed in numbers, such as bubbles and booster effects, are stored as templates
 * to build from later.
 */
#include "engine/render/SpriteRenderer.h"
#include "game/board/BoardLayers.h"
#include "game/board/boosters/BoosterButton.h"
#include "game/board/boosters/BoosterButtonsManager.h"
#include "game/board/boosters/BoosterInfoPopup.h"
#include "game/board/boosters/BoostersManager.h"
#include "game/board/bubbles/BlockedBubblePopup.h"
#include "game/board/bubbles/BubbleManager.h"
#include "game/board/effects/Bursts.h"
#include "game/board/items/FieldObjectDatabase.h"
#include "game/board/popups/StickerSelectorController.h"
#include "game/board/rewards/LootboxPopup.h"
#include "game/board/rewards/ResourceRewardVideoPopup.h"
#include "game/board/rewards/StickerResourcePopup.h"
#include "game/board/ropes/LockedSticker.h"
#include "game/board/ropes/RopeManager.h"
#include "game/board/spheres/ColorSphereController.h"
#include "game/board/spheres/ColorSpherePopup.h"
#include "game/board/stones/StoneItemManager.h"
#include "game/board/stones/StoneStickerInfoPopup.h"
#include "game/common/windows/ItemsPopupManager.h"
#include "game/common/windows/PopupManager.h"
#include "game/core/payout/ItemVisualSpawner.h"
#include "game/scenes/GameScene.h"

namespace game {
namespace {

// The builder captures the colour by value, so it can run long after this call has returned. It
// adds the particles to the node first, because the effect is constructed with a reference to
// them.
template <class Effect>
Template<Effect> BoosterEffect(Color color) {
    return {"BoosterEffect", [color](SceneNode& node) -> Effect& {
                const ParticleSettings aura = Bursts::Aura({color, Color::White()}, 22);
                // AddTo takes a list and returns one; a single aura goes in, so the front entry
                // belongs to it.
                return node.Add<Effect>(*Bursts::AddTo(node, {aura}, BoardOrder::Particles).front());
            }};
}

SpriteRenderer& BuildWaveRing(SceneNode& node) {
    return node.Add<SpriteRenderer>(Sprite::Named("board/wave"), BoardOrder::Blink);
}

void BuildManagers(GameScene& scene) {
    GameManager& game = scene.Game;
    std::ranges::move(ItemTemplates(), std::back_inserter(game.ItemDatabase->FieldObjects));
    game.BubbleManager = scene.AddManager<BubbleManager>();
    game.BubbleManager->DefaultBubble = BubbleTemplate(false);
    game.BubbleManager->BigBubble = BubbleTemplate(true);
    game.ColorSphereController = game.GameContainer->AddChild("ColorSpheres").Add<ColorSphereController>();
    game.ColorSphereController->GlowStickersParticle = Bursts::TemplateOf(Bursts::Aura(Bursts::Rainbow(), 16));
    game.StoneItemManager = scene.AddManager<StoneItemManager>();
    game.StoneItemManager->RingTemplate = {"Wave", BuildWaveRing};
    game.LockedStickerManager = scene.AddManager<LockStickersManager>();
    game.RopeManager = scene.AddManager<RopeManager>();
}

void BuildPopups(GameScene& scene) {
    ItemsPopupManager& popups = *scene.Holder.ItemsPopupManager;
    popups.StickerSelectorController = scene.Hud.Place<StickerSelectorController>();
    popups.LootboxPopup = scene.ItemPopups.Place<LootboxPopup>();
    popups.StickerResourcePopup = scene.ItemPopups.Place<StickerResourcePopup>();
    popups.BlockedBubblePopup = scene.ItemPopups.Place<BlockedBubblePopup>();
    popups.ColorSpherePopup = scene.ItemPopups.Place<ColorSpherePopup>();
    popups.ResourceRewardVideoPopup = scene.ItemPopups.Place<ResourceRewardVideoPopup>();
    scene.Holder.PopupManager->BoosterInfoPopups = BoosterInfoPopup::PlaceAll(scene.Popups);
    scene.Holder.PopupManager->StoneStickerInfoPopup = scene.Popups.Place<StoneStickerInfoPopup>();
}

void BuildBoosters(GameScene& scene) {
    auto& power = scene.AddManager<PowerBoosterController>();
    // The portal is built at once and hangs on the game container, unlike the auras, which come
    // with each effect node.
    power.Portal = Bursts::AddTo(*scene.Game.GameContainer, {Bursts::Portal()}, BoardOrder::Particles).front();
    power.StickerEffects.Prefab = BoosterEffect<BoosterStickerParticle>(Theme::Yellow.Face);
    auto& merge = scene.AddManager<MergeBoosterController>();
    merge.Effects.Prefab = BoosterEffect<BoosterSceneNodeParticle>(Theme::Red.Face);

    auto& boosters = scene.AddManager<BoostersManager>();
    boosters.PowerBoosterController = power;
    boosters.MergeBoosterController = merge;
    boosters.TimeSkipBoosterController = scene.AddManager<TimeSkipBoosterController>();
    scene.Game.BoostersManager = boosters;

    auto& buttons = scene.Hud.Place<BoosterButtonsManager>();
    scene.Holder.BoosterButtonsManager = buttons;
    scene.Holder.OtherPanels.push_back(buttons.Node());
    ItemVisualSpawner& payout = *scene.Holder.ItemVisualSpawner;
    using enum ItemResourceType;
    // Rewards are looked up by visual type, so each booster's resource type is converted first,
    // and the slot found then points at that booster's button. The buttons must be placed by now,
    // and each of these three types needs one, since the result is dereferenced.
    for (const ItemResourceType type : {PowerBooster, AutoMergeBooster, TimeSkipBooster})
        payout.Targets[payout.ItemResourceTypeToItemVisualType(type)] =
            buttons.GetBoosterButton(type)->ButtonTransform();
}

} // namespace

void BuildBoardItems(GameScene& scene) {
    BuildManagers(scene);
    BuildPopups(scene);
    BuildBoosters(scene);
}

} // namespace game
