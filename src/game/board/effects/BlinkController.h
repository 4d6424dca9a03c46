#pragma once

#include <deque>

#include "engine/async/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneNode.h"
#include "game/Prelude.h"

namespace game {

class BlinkView;
class CoreContainer;
class Sticker;

/// Plays the shine on a sticker that has just merged, from a pool of views under its node.
class BlinkController final : public Component {
public:
    void Init(CoreContainer& core);

    /// Does nothing while the configuration has the effect off.
    void Play(const Sticker& sticker);
    /// It follows the target, and ends early when that is gone.
    void Play(Vec3 worldPosition, float scale, Sprite sprite, Ref<SceneNode> followTarget);

private:
    void BuildPool();
    BlinkView& NewView();
    void ReturnToPool(BlinkView& view);
    Routine Follow(Ref<BlinkView> view, Ref<SceneNode> target);

    std::deque<Ref<BlinkView>> _pool;
    bool _enableBlinkVFX = false;
};

} // namespace game
