/*
 * Builds the game scene in three stages that share one GameScene. The frame makes the root
 * components, the canvases and the side columns; the core adds the camera and the managers; then
 * each feature's function hangs its own objects on those places. Later stages read references that
 * earlier ones have stored on the roots, so the order of the calls is part of the contract.
 */
#include "game/scenes/GameScene.h"

#include "engine/render/Camera.h"
#include "game/common/hud/BackgroundEventTrigger.h"
#include "game/common/hud/Layers.h"
#include "game/common/hud/LoadingController.h"
#include "game/common/hud/SafeArea.h"
#include "game/common/windows/ItemsPopupManager.h"
#include "game/common/windows/PopupManager.h"
#include "game/core/resources/ItemResourceManager.h"
#include "game/sdk/analytics/ResourcesAnalytics.h"
#include "game/sdk/placements/InterstitialsController.h"
#include "game/shop/catalogue/PurchaseService.h"

namespace game {
namespace {

using namespace kit;

// Returns the canvas's node as a Ui, so that features can add elements to it directly. Code that
// needs the component itself fetches it with Get, as BuildFrame does for the HUD.
Ui NewCanvas(SceneNode& root, std::string name, int order) {
    return Canvas::Overlay(root.AddChild(std::move(name)), order).Node();
}

/// Two columns a side, pinned below the header, where they stay above the highest pile that the board lets the stickers
/// make. The outer ones hold the features, the inner ones what comes and goes; between them is room for the boosters.
Ui SideColumn(Ui side, std::string name, Vec2 corner, int fromEdge) {
    constexpr float BelowHeader = 230;
    // The outer column, with fromEdge 0, sits one screen margin from the edge; the inner one, with
    // 1, is moved in by a further button width and column gap.
    const float inset =
        Theme::ScreenMargin + static_cast<float>(fromEdge) * (Theme::SideButtonSize + Theme::SideColumnGap);
    // A corner with x of 0 is on the left, where a positive x leads into the screen; on the right
    // the sign has to flip, or the column would leave it. Both sides go down by the same 230.
    const Vec2 offset(corner.x == 0 ? inset : -inset, -BelowHeader);
    return side.Add(Column().Name(std::move(name)).Width(Theme::SideButtonSize).Gap(44).Pin(corner, offset));
}

GameScene BuildFrame(SceneNode& root) {
    // The service root comes first, so that it is created and started before everything else.
    auto& core = root.AddChild("CoreContainer").Add<CoreContainer>();
    auto& game = root.AddChild("GameManager").Add<GameManager>();
    auto& holder = root.AddChild("UIHolder").Add<UIHolder>();
    core.GameManager = game;
    game.UIHolder = holder;

    const Ui hud = NewCanvas(root, "Hud", UiOrder::Hud);
    // SafeArea sits on the common parent, so one component serves all four columns.
    const Ui sides = hud.Add(Stack().Name("SideButtons").Stretch().Add<SafeArea>());
    const Ui left = sides.Add(Stack().Name("Left").Stretch());
    const Ui right = sides.Add(Stack().Name("Right").Stretch());
    holder.Canvas = hud.Node().Get<Canvas>();
    holder.OtherPanels.push_back(sides.Node());
    // This is the whole right side, so whatever is done to this node affects both the outer and
    // the inner column.
    holder.RightButtonHolder = right.Node();
    // The values follow the order in which GameScene declares its fields. The canvases and columns
    // all have the type Ui, so two swapped entries would still compile and put features in the
    // wrong place; a new field needs its entry at the same position here.
    return {root,
            core,
            game,
            holder,
            hud,
            NewCanvas(root, "Screens", UiOrder::Screens),
            NewCanvas(root, "ItemPopups", UiOrder::ItemPopups),
            NewCanvas(root, "FullWindows", UiOrder::FullWindows),
            NewCanvas(root, "Header", UiOrder::Header),
            NewCanvas(root, "Popups", UiOrder::Popups),
            NewCanvas(root, "Tutorial", UiOrder::Tutorial),
            NewCanvas(root, "Effects", UiOrder::Effects),
            NewCanvas(root, "Developer", UiOrder::Developer),
            SideColumn(left, "LeftOuter", Anchor::TopLeft, 0),
            SideColumn(left, "LeftInner", Anchor::TopLeft, 1),
            SideColumn(right, "RightOuter", Anchor::TopRight, 0),
            SideColumn(right, "RightInner", Anchor::TopRight, 1)};
}

void BuildCore(GameScene& scene) {
    auto& camera = scene.Root.AddChild("Camera").SetPosition({0, 0, -10}).Add<Camera>();
    camera.IsMain = true;
    camera.OrthographicSize = 10;
    camera.CullingMask = NodeLayer::BoardMask;
    camera.Background = Theme::SkyTop;
    scene.Core.Camera = camera;

    scene.Core.PurchaseService = scene.AddManager<PurchaseService>();
    scene.Game.GameContainer = scene.Root.AddChild("Board");
    // Unlike the managers around it, this one is a plain object owned by GameManager and has no
    // node in the scene.
    scene.Game.ItemResourceManager = MakeOwned<ItemResourceManager>();
    scene.Core.ResourcesAnalytics = scene.AddManager<ResourcesAnalytics>();
    scene.Core.InterstitialsController = scene.AddManager<InterstitialsController>();
    scene.Holder.BackgroundEventTrigger = scene.AddManager<BackgroundEventTrigger>();
    scene.Holder.ItemsPopupManager = scene.AddManager<ItemsPopupManager>();
    scene.Holder.PopupManager = scene.AddManager<PopupManager>();
    // The curtain's canvas isn't kept in GameScene, so features have no field through which to add
    // to it.
    scene.Holder.LoadingController = NewCanvas(scene.Root, "Curtain", UiOrder::Curtain).Place<LoadingController>();
}

} // namespace

void BuildGameScene(SceneNode& root) {
    GameScene scene = BuildFrame(root);
    BuildCore(scene);
    // Needs BuildCore first, because its windows are stored through the holder's PopupManager,
    // which is set there.
    BuildHud(scene);
    BuildShop(scene);
    BuildBoard(scene);
    BuildBoardItems(scene);
    BuildLevels(scene);
    BuildStickerBooks(scene);
    BuildEvents(scene);
    BuildFarm(scene);
    BuildCollections(scene);
    BuildDevTools(scene);
}

} // namespace game
