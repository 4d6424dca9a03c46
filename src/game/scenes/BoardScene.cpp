#include "engine/base/Screen.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/board/effects/BlinkController.h"
#include "game/board/effects/ParticlesHolder.h"
#include "game/board/geometry/BordersController.h"
#include "game/board/geometry/PositionHelper.h"
#include "game/board/hud/EnergyStickersTutorial.h"
#include "game/board/input/ClickGameHandler.h"
#include "game/board/input/DragGameHandler.h"
#include "game/board/items/FieldObjectDatabase.h"
#include "game/board/items/FieldObjectHolder.h"
#include "game/board/items/ItemManager.h"
#include "game/common/hud/TopHeaderPanel.h"
#include "game/common/hud/UIHolder.h"
#include "game/scenes/GameScene.h"

namespace game {
namespace {

/// Of the shortest screen: wide enough that a full pile lies below the second row of side buttons.
constexpr float HalfHeight = 10.8f;
/// Brisk, so that a tap on a card is answered within a second.
constexpr Vec2 Gravity{0, -24};
/// How far above the screen new items start.
constexpr float SpawnClearance = 1;

// A taller screen shows more sky, and the same board: stickers keep their size, and a saved pile fits any phone.
void FrameBoard(Camera& camera) {
    camera.OrthographicSize = HalfHeight * Screen::Height() / Screen::MinHeight;
    camera.Node().SetPosition({0, camera.OrthographicSize - HalfHeight, camera.Node().Position().z});
}

} // namespace

void BuildBoard(GameScene& scene) {
    Camera& camera = *scene.Core.Camera;
    FrameBoard(camera);
    Physics::SetGravity(Gravity);

    GameManager& game = scene.Game;
    SceneNode& board = *game.GameContainer;
    game.BordersController = board.AddChild("Borders").Add<BordersController>();
    LayOut(*game.BordersController, board.AddChild("Walls"), camera);
    for (const Ui* column : {&scene.LeftButtons, &scene.LeftInnerButtons})
        game.BordersController->KeepClearOf(RectOf(column->Node()), true);
    for (const Ui* column : {&scene.RightButtons, &scene.RightInnerButtons})
        game.BordersController->KeepClearOf(RectOf(column->Node()), false);
    game.BordersController->KeepBelow(RectOf(*scene.Holder.TopHeaderPanel->ResourcesPanel));
    game.BlinkController = board.AddChild("Blinks").Add<BlinkController>();
    game.PositionHelper = scene.AddManager<PositionHelper>();
    game.PositionHelper->SpawnHeight = camera.ViewportToWorld({0, 1}).y + SpawnClearance;

    game.ItemDatabase = scene.AddManager<FieldObjectDatabase>();
    game.ItemDatabase->FieldObjects = StickerTemplates();
    game.ItemManager = scene.AddManager<ItemManager>();
    game.ItemManager->FieldObjectHolder = board.AddChild("Items").Add<FieldObjectHolder>();
    game.ItemManager->EnergyStickersTutorial = scene.AddManager<EnergyStickersTutorial>();

    scene.Core.ParticlesHolder = scene.AddManager<ParticlesHolder>();
    scene.Core.DragGameHandler = scene.AddManager<DragGameHandler>();
    scene.Core.ClickGameHandler = scene.AddManager<ClickGameHandler>();
}

} // namespace game
