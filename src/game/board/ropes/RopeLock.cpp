#include "game/board/ropes/RopeLock.h"

#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/WorldText.h"

namespace game {

void RopeLock::SetCounterText(std::string_view text) const {
    _counter->SetText(text);
}

void RopeLock::Break() const {
    _lockParticle->Node().SetParent(Node().Parent()).SetLocalScale(1.0f);
    _lockParticle->EmitBurst();
    Node().SetActive(false);
}

// Its pop scales it from nothing, which must not move what hangs beside it.
Rect RopeLock::Extent() const {
    const Rect drawn = _padlock->LocalBounds();
    const Vec2 at(_padlock->Node().Position());
    return {drawn.Min + at, drawn.Max + at};
}

} // namespace game
