/*
 * Turns each step of a drag into harvesting or watering of the plants near the icon. The base
 * class calls Process with a world point and EndDrag when the drag stops; these overrides add the
 * trail and, for the can, the tilt.
 */
#include "game/farm/tools/Hook.h"

#include "engine/motion/Tween.h"
#include "game/core/resources/ItemResourceManager.h"
#include "game/core/roots/GameManager.h"
#include "game/farm/FarmController.h"
#include "game/farm/field/CultureField.h"
#include "game/farm/field/FieldManager.h"
#include "game/farm/plants/PlantItem.h"
#include "game/farm/tools/DragTrail.h"

namespace game {

template <class Visit>
void Hook::ForPlantsAt(Vec3 worldPos, Visit visit) const {
    int hits = 0;
    for (const Ref<PlantItem>& plant : _farm->FieldManager->GetAllPlantItems()) {
        if (hits >= MostHits)
            return;
        const Vec2 away = plant->CurrentField()->Center() - Vec2(worldPos);
        // With the default radius the reach is 0.5 + 0.45 = 0.95, or 0.9025 squared. A plant (0.6,
        // 0.7) away gives 0.85 and is hit; one (0.7, 0.7) away gives 0.98 and is not.
        const float reach = DragHitRadius + PlantReach;
        if (glm::dot(away, away) > reach * reach)
            continue;
        ++hits;
        visit(*plant);
    }
}

void Hook::OnBeginDrag(PointerEvent& event) {
    IconDragBehaviour::OnBeginDrag(event);
    MouseDragTrail->SetActiveTrail(true);
}

void Hook::EndDrag() {
    IconDragBehaviour::EndDrag();
    MouseDragTrail->SetActiveTrail(false);
}

void Hook::Process(Vec3 worldPos) {
    MouseDragTrail->Node().SetPosition(worldPos);
    ForPlantsAt(worldPos, [worldPos](PlantItem& plant) { plant.OnHookDragged(worldPos); });
}

void WateringCan::OnBeginDrag(PointerEvent& event) {
    Hook::OnBeginDrag(event);
    Tween::LocalRotate(*Body, {0, 0, TiltDegrees}, TiltSeconds);
}

void WateringCan::EndDrag() {
    Hook::EndDrag();
    Tween::LocalRotate(*Body, {0, 0, 0}, TiltSeconds);
}

void WateringCan::Process(Vec3 worldPos) {
    MouseDragTrail->Node().SetPosition(worldPos);
    // Asks for the actual count, not the shown one. The trail has already moved, so it follows an
    // empty can too.
    if ((*_farm->Game().ItemResourceManager)[ItemResourceType::Water].ActualCount() < 1)
        return;
    ForPlantsAt(worldPos, [worldPos](PlantItem& plant) { plant.OnWatering(worldPos); });
}

} // namespace game
