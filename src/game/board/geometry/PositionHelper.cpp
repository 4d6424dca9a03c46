/*
 * Draws random spawn points in a band above the board and flies dropped items along an arc to a
 * point over the pile. Init must run first, since it stores the game manager and the half width
 * that the draws use. MoveItem measures the pile, picks the drop point and hands over to the Fly
 * routine, which moves the item by hand frame by frame and then gives it back to physics.
 */
#include "game/board/geometry/PositionHelper.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/board/BoardLayers.h"
#include "game/board/geometry/BordersController.h"
#include "game/board/items/FieldObjectHolder.h"
#include "game/board/items/ItemManager.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"

namespace game {
namespace {

constexpr float BoardDepth = 10;
/// More than 2, which keeps new items clear of the walls.
constexpr float BandDivisor = 2.8f;
constexpr float BandHeight = 4;
constexpr int SpawnAttempts = 5;
constexpr float LeastSquaredSpacing = 2.3f;

// A flight ends this far above the pile.
constexpr float LeastClearance = 1;
constexpr float GreatestClearance = 4;
constexpr float HighestDropPoint = 12;
constexpr Vec2 ReleaseVelocity{0, 1};
/// From a column of side buttons to the middle of what drops beside it.
constexpr float DropClearance = 0.8f;

/// World units a second.
constexpr float MoveSpeed = 7;
constexpr float MinArcHeight = 1.1f;
constexpr float MaxArcHeight = 2;
constexpr float MinArcDistance = 1.2f;
constexpr float MaxArcDistance = 10;
constexpr float StartScaleFactor = 0.3f;
constexpr float MidScaleFactor = 1.3f;

} // namespace

void PositionHelper::Init(CoreContainer& core) {
    _gameManager = core.GameManager;
    // The two viewport points are the left and right edges at the board's depth, so their
    // difference is the visible width. A width of 5.6 gives 2, and items then spawn with x from -2
    // to 2.
    const Vec3 width =
        core.Camera->ViewportToWorld({1, 0, BoardDepth}) - core.Camera->ViewportToWorld({0, 0, BoardDepth});
    _halfScreenWorldWidth = width.x / BandDivisor;
}

Vec3 PositionHelper::GetRandomSpawnPosition() const {
    return {Chance().Range(-_halfScreenWorldWidth, _halfScreenWorldWidth),
            SpawnHeight + Chance().Range(0.0f, BandHeight), 0};
}

Vec3 PositionHelper::GetNonOverlappingSpawnPosition() {
    // After five draws too near the last position, a sixth is returned unchecked, so the call ends
    // even if the band is narrow.
    for (int attempt = 0; attempt < SpawnAttempts; ++attempt) {
        const Vec3 position = GetRandomSpawnPosition();
        const Vec3 apart = position - _lastSpawnPosition;
        // Squared lengths are compared, so 2.3 means about 1.52 units. An offset of (1, 1) gives 2
        // and is drawn again; (1.2, 1) gives 2.44 and is kept.
        if (glm::dot(apart, apart) >= LeastSquaredSpacing)
            return _lastSpawnPosition = position;
    }
    return GetRandomSpawnPosition();
}

void PositionHelper::ConfigureTransform(FieldObject& object, const PositionProperties& position) {
    ItemFactory::ConfigureTransform(object, position);
}

float PositionHelper::GetHightestStickerPosition(const FieldObject& other) const {
    float highest = 0;
    for (const Ref<FieldObject>& object : _gameManager->ItemManager->FieldObjectHolder->AllFieldObjects())
        if (object != &other)
            highest = std::max(highest, object->Position().y);
    return highest;
}

void PositionHelper::MoveItem(FieldObject& other, Vec3 fromPosition) {
    Vec3 dropPoint = other.Position();
    // A pile top of 5 gives a y between 6 and 9. A top of 10 would give 11 to 14, which the cap
    // cuts to 12.
    dropPoint.y = std::min(GetHightestStickerPosition(other) + Chance().Range(LeastClearance, GreatestClearance),
                           HighestDropPoint);
    // What drops in must not end its flight inside a column of side buttons.
    if (_gameManager && _gameManager->BordersController)
        dropPoint = _gameManager->BordersController->ClearOfColumns(dropPoint, DropClearance);
    other.Node().SetPosition(dropPoint);
    Start(other, Fly(other, fromPosition, dropPoint));
}

Routine PositionHelper::Fly(Ref<FieldObject> item, Vec3 from, Vec3 to) {
    const Ref<Rigidbody> body = item->Rigidbody2D();
    // While simulated, the body would move the item between the positions that the loop sets.
    if (body)
        body->SetSimulated(false);
    item->SetupSorting(BoardOrder::Flying);

    // Read before the loop, which overwrites the local scale with multiples of this value.
    const Vec3 scale = item->Node().LocalScale();
    const float distance = glm::distance(from, to);
    const float duration = distance / MoveSpeed;
    // A distance of 5.6 is halfway between 1.2 and 10, so the control point is raised by 1.55. The
    // path itself rises half as far above the straight line at its middle, about 0.78.
    const float arcHeight = Lerp(MinArcHeight, MaxArcHeight, InverseLerp(MinArcDistance, MaxArcDistance, distance));
    const Vec3 control = (from + to) / 2.0f + Vec3(0, arcHeight, 0);

    // When both points coincide the duration is 0 and the body is skipped, so nothing is divided
    // by zero.
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::Delta();
        const float way = _speedCurve.Evaluate(elapsed / duration);
        // Doubling splits the curve into two legs. From 0 to 1 the size grows from 0.3 to 1.3,
        // reached a quarter of the way through the time; from 1 to 2 it shrinks to 1.
        const float swell = 2 * _scaleCurve.Evaluate(elapsed / duration);
        const float size =
            swell < 1 ? Lerp(StartScaleFactor, MidScaleFactor, swell) : Lerp(MidScaleFactor, 1.0f, swell - 1);
        item->Node().SetPosition(Lerp(Lerp(from, control, way), Lerp(control, to, way), way));
        item->Node().SetLocalScale(scale * size);
        co_await NextFrame();
    }

    // The last frame can step past the duration, so the exact end point and scale are set here.
    item->Node().SetPosition(to).SetLocalScale(scale);
    item->SetupSorting(0);
    if (body)
        body->SetSimulated(true).SetVelocity(ReleaseVelocity);
}

} // namespace game
