/*
 * Builds the collections feature and leaves its entry points in Game and Holder. The controller
 * gets the packaged collections first; then come the album's layers in the full windows, the pack
 * scene on a canvas of its own, the button and the popups. The album's manager node, the button
 * and three of the popups are switched off as soon as they are built. The popup manager and the
 * payout spawner must exist before this runs.
 */
#include "engine/ui/Canvas.h"
#include "game/collections/CollectionController.h"
#include "game/collections/album/CollectionAlbumBook.h"
#include "game/collections/album/CollectionButtonView.h"
#include "game/collections/catalog/CatalogView.h"
#include "game/collections/packscene/PackSceneView.h"
#include "game/collections/popups/CollectionPopups.h"
#include "game/collections/popups/RecyclingPopup.h"
#include "game/common/hud/Layers.h"
#include "game/common/windows/PopupManager.h"
#include "game/core/payout/ItemVisualSpawner.h"
#include "game/scenes/GameScene.h"

namespace game {
namespace {

using namespace kit;

/// Over every window, so that a pack opened from one is seen whole; flying rewards still pass over it.
constexpr int PackSceneOrder = UiOrder::Effects - 1;

// The four layers are added to the full windows, not to the book's own node, so the book keeps
// references to them.
void BuildAlbumBook(GameScene& scene) {
    CollectionAlbumBook& book = scene.AddManager<CollectionAlbumBook>();
    scene.Game.CollectionAlbumBook = book;
    SceneNode& pages = scene.FullWindows.Add(Stack().Name("AlbumBook").Stretch());
    book._albumParent = pages;
    book._labelsParent = scene.FullWindows.Add(Stack().Name("AlbumLabels").Stretch());
    // A point without size, 200 above the bottom edge: it marks a position and shows nothing.
    book.StartPosition = scene.FullWindows.Add(Stack().Name("AlbumStart").Size(0).At(Anchor::Bottom, {0, 200}));
    book._rarityParent = scene.FullWindows.Add(Stack().Name("AlbumBadges").Stretch());
    // Shown by the controller while a set is open.
    book.Node().SetActive(false);
}

void BuildPackScene(GameScene& scene) {
    SceneNode& canvas = Canvas::Overlay(scene.Root.AddChild("PackScene"), PackSceneOrder).Node();
    scene.Game.PackSceneView = Ui(canvas).Place<PackSceneView>();
}

} // namespace

void BuildCollections(GameScene& scene) {
    CollectionController& controller = scene.AddManager<CollectionController>();
    controller.CollectionDatas = PackagedCollections();
    scene.Game.CollectionController = controller;
    BuildAlbumBook(scene);
    BuildPackScene(scene);

    scene.Holder.CollectionButtonView = scene.LeftInnerButtons.Place<CollectionButtonView>();
    scene.Holder.CollectionButtonView->Node().SetActive(false);
    // The target is set while the button is still switched off, so gold packs already have their
    // place when it appears.
    scene.Holder.ItemVisualSpawner->Targets[ItemVisualType::AlbumGoldPack] = scene.Holder.CollectionButtonView->Node();

    PopupManager& popups = *scene.Holder.PopupManager;
    popups.CatalogView = scene.Popups.Place<CatalogView>();
    popups.RecyclingPopup = scene.Popups.Place<RecyclingPopup>();
    popups.CollectionTutorialPopup = scene.Popups.Place<CollectionTutorialPopup>();
    popups.OpenCollectionPackPopup = scene.Popups.Place<OpenCollectionPackPopup>();
    // These three are started only while the album is active; until then they stay out of sight.
    for (SceneNode* window :
         {&popups.CatalogView->Node(), &popups.RecyclingPopup->Node(), &popups.CollectionTutorialPopup->Node()})
        window->SetActive(false);
}

} // namespace game
