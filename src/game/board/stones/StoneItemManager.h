#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "game/board/items/StickerId.h"
#include "game/core/save/PositionProperties.h"

namespace engine {
class SpriteRenderer;
} // namespace engine

namespace game {

class CoreContainer;
class FieldObjectHolder;
class StoneItem;
struct StoneProperties;

/// Makes, saves and restores the stones, sends out the waves that break them, and frees what they hid.
class StoneItemManager final : public Component {
public:
    void Init(CoreContainer& core);
    bool IsInitialized() const { return static_cast<bool>(_coreContainer); }

    /// Without a position it drops in from above.
    StoneItem& SpawnStone(const Sprite& sprite, const StickerId& stickerId, std::optional<PositionProperties> position,
                          float size, int startStep);
    /// Starts a wave, if there is a stone.
    void OnMerge(Vec3 mergePosition);
    /// Frees those broken by the waves.
    void RemoveCompleted();
    /// Frees every broken stone on the board, however it was broken.
    void RemoveCompletedExternal();
    /// Crumbles, freeing nothing, the stones that hide a sticker which has just been completed: a copy of it could
    /// never be played, and a stone left would hold up its level.
    void RemoveStonesOf(const StickerId& completed);
    void InfoShowed() const;
    /// The length of a wave.
    void SetValue(float seconds) { _duration = seconds; }

    /// Its radius is 5 units.
    Template<SpriteRenderer> RingTemplate;

private:
    FieldObjectHolder& Board() const;
    void Restore(const StoneProperties& saved);
    void BreakSurplus();
    void Release(const std::vector<Ref<StoneItem>>& stones);
    void OfferInfo() const;
    void Save();
    SpriteRenderer& CreateExplosionSprite(Vec3 position);
    Routine ExplosionRoutine(Vec3 center);

    float _scaleMod = 0.2f;
    float _duration = 1;
    float _radius = 0;
    Ref<CoreContainer> _coreContainer;
    std::vector<Ref<SpriteRenderer>> _explosions;
    std::vector<Ref<StoneItem>> _stones;
};

} // namespace game
