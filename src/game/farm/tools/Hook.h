#pragma once

#include "game/farm/tools/IconDragBehaviour.h"

namespace game {

class DragTrail;

/// Harvests every plant that it is swept over.
class Hook : public IconDragBehaviour {
public:
    /// One step of a sweep reaches this many plants at most.
    static constexpr int MostHits = 16;
    /// How far from its cell's middle a plant can be touched, in world units.
    static constexpr float PlantReach = 0.45f;

    void OnBeginDrag(PointerEvent& event) override;

    /// World units.
    float DragHitRadius = 0.5f;
    Ref<DragTrail> MouseDragTrail;

protected:
    void Process(Vec3 worldPos) override;
    void EndDrag() override;
    /// The plants within reach, nearest last as the field orders them.
    template <class Visit>
    void ForPlantsAt(Vec3 worldPos, Visit visit) const;
};

/// Pours the player's water into every thirsty plant that it is swept over.
class WateringCan final : public Hook {
public:
    static constexpr float TiltDegrees = -45;
    static constexpr float TiltSeconds = 0.4f;

    void OnBeginDrag(PointerEvent& event) override;

    Ref<SceneNode> Body;

protected:
    void Process(Vec3 worldPos) override;
    void EndDrag() override;
};

} // namespace game
