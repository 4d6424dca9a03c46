/*
 * Lays a bar between two world points and fills a share of it. The share is taken of the bar's
 * width at that moment, so stretch first and fill afterwards.
 */
#include "game/common/widgets/AutoLayoutStretch.h"

#include "engine/ui/RectTransform.h"

namespace game {

void AutoLayoutStretch::SetFill(float value) const {
    Fill->SetLength(0, Target->Width() * Clamp01(value));
}

void AutoLayoutStretch::StretchBetweenWorldPoints(Vec3 start, Vec3 end) const {
    const SceneNode& parent = *Target->Node().Parent();
    const float left = parent.ToLocal(start).x;
    Target->SetAnchors({0, Target->AnchorMin().y}, {0, Target->AnchorMax().y}).SetPivot({0.5f, Target->Pivot().y});
    Target->Place(0, left, parent.ToLocal(end).x - left);
}

} // namespace game
