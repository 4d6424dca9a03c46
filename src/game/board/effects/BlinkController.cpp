/*
 * Runs blinks on views borrowed from a queue. Play takes the front view, or makes one if none is
 * free, places it over the target and starts its sweep. A routine then moves the view with the
 * target and finally returns it to the queue. A view is out of the queue while it plays, so two
 * blinks cannot share one.
 */
#include "game/board/effects/BlinkController.h"

#include "engine/base/Time.h"
#include "game/board/effects/BlinkView.h"
#include "game/board/items/Sticker.h"
#include "game/board/visuals/CustomSpriteRenderer.h"
#include "game/core/config/Params.h"
#include "game/core/roots/CoreContainer.h"

namespace game {
namespace {

// Only a head start: the pool grows when more blinks overlap.
constexpr int PreplacedViews = 2;

} // namespace

void BlinkController::Init(CoreContainer& core) {
    _enableBlinkVFX = core.ConfigParams().GeneralSettingsSetup.EnableBlinkVFX;
    BuildPool();
}

void BlinkController::BuildPool() {
    for (int i = 0; i < PreplacedViews; ++i)
        ReturnToPool(NewView());
}

BlinkView& BlinkController::NewView() {
    auto& view = Node().AddChild("Blink").Add<BlinkView>();
    view.Init();
    return view;
}

void BlinkController::ReturnToPool(BlinkView& view) {
    view.StopAndHide();
    view.Node().SetActive(false);
    _pool.push_back(view);
}

void BlinkController::Play(const Sticker& sticker) {
    if (!_enableBlinkVFX)
        return;
    const BaseStickerVisual& visual = sticker.Visual();
    SceneNode& target = visual.VisualAnimationTransform();
    // The view hangs under another node, so the sticker's world scale is multiplied in: 1.2 on a
    // node at 0.5 gives 0.6.
    Play(target.Position(), visual.CurrentVisualScale() * visual.Node().WorldScale().x,
         visual.MainRenderer->Renderer().GetSprite(), target);
}

void BlinkController::Play(Vec3 worldPosition, float scale, Sprite sprite, Ref<SceneNode> followTarget) {
    if (_pool.empty())
        _pool.push_back(NewView());
    const Ref<BlinkView> view = _pool.front();
    _pool.pop_front();
    view->Node().SetPosition(worldPosition).SetRotation({}).SetLocalScale(scale).SetActive(true);
    view->PlayOnce(std::move(sprite));
    Start(*view, Follow(view, followTarget));
}

Routine BlinkController::Follow(Ref<BlinkView> view, Ref<SceneNode> target) {
    // The target is tested before each use, since it may vanish between frames.
    for (const double end = Time::Now() + view->Duration(); target && Time::Now() < end;) {
        view->Node().SetPosition(target->Position()).SetRotation(target->Rotation());
        co_await NextFrame();
    }
    ReturnToPool(*view);
}

} // namespace game
