#pragma once

#include "engine/async/Routine.h"
#include "engine/motion/Curve.h"
#include "engine/scene/SceneNode.h"
#include "game/core/save/PositionProperties.h"

namespace game {

class CoreContainer;
class FieldObject;
class GameManager;

/// Chooses where things enter the board, and flies dropped items up over the pile.
class PositionHelper final : public Component {
public:
    void Init(CoreContainer& core);

    /// Above the board, and most likely clear of the last position that it gave.
    Vec3 GetNonOverlappingSpawnPosition();
    Vec3 GetRandomSpawnPosition() const;
    static void ConfigureTransform(FieldObject& object, const PositionProperties& position);
    /// The y of the highest object but `other`, and at least 0.
    float GetHightestStickerPosition(const FieldObject& other) const;
    /// Flies an item from a point to a place above the pile, out of physics' hands until it is there.
    void MoveItem(FieldObject& other, Vec3 fromPosition);

    /// The lowest y of a spawn position.
    float SpawnHeight = 11;

private:
    Routine Fly(Ref<FieldObject> item, Vec3 from, Vec3 to);

    Curve _speedCurve = {{0, 0}, {1, 1, Ease::OutSine}};
    /// The item is at its largest where this passes a half.
    Curve _scaleCurve = {{0, 0}, {0.25f, 0.5f, Ease::OutQuad}, {1, 1}};
    Ref<GameManager> _gameManager;
    Vec3 _lastSpawnPosition;
    float _halfScreenWorldWidth = 0;
};

} // namespace game
