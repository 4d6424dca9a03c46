/*
 * Builds the two start-up scenes on one shared loading screen: the template makes an overlay
 * canvas, adds the scene's component and lays out its view there.
 */
#include "game/scenes/StartUpScenes.h"

#include "game/common/kit/Kit.h"
#include "game/core/startup/PreloadScene.h"
#include "game/core/startup/SceneLoader.h"
#include "game/core/startup/TransitiveContextLinks.h"

namespace game {
namespace {

template <class Scene>
Scene& BuildLoadingScreen(SceneNode& root) {
    SceneNode& node = Canvas::Overlay(root.AddChild("LoadingScreen")).Node();
    auto& scene = node.Add<Scene>();
    LayOut(scene.View, node);
    return scene;
}

} // namespace

void BuildLoaderScene(SceneNode& root) {
    BuildLoadingScreen<SceneLoader>(root);
}

void BuildPreloadScene(SceneNode& root, bool verbose) {
    // Only a recipe: the node is filled when ContextPrefab is used, after this function may have
    // returned, so `verbose` is captured by value.
    const auto context = [verbose](SceneNode& node) -> TransitiveContextLinks& {
        return node.Add<TransitiveContextLinks>(verbose);
    };
    BuildLoadingScreen<PreloadScene>(root).ContextPrefab = {"TransitiveContextLinks", context};
}

} // namespace game
