/*
 * Gathers the sprite renderers below its node, switches off their own drawing and draws them
 * itself on the carried layer. They are collected and sorted once, in OnCreate, so sprites added
 * later are not included.
 */
#include "game/board/visuals/CarriedOverlay.h"

#include "engine/render/DrawList.h"
#include "engine/scene/SceneNode.h"
#include "game/common/hud/Layers.h"

namespace game {

void CarriedOverlay::OnCreate() {
    SortingOrder = UiOrder::Carried;
    _renderers = Node().FindAllInChildren<SpriteRenderer>();
    // Stable, so renderers of equal order keep the order in which they were found.
    std::ranges::stable_sort(_renderers, {}, &SpriteRenderer::SortingOrder);
    for (const Ref<SpriteRenderer>& renderer : _renderers)
        renderer->SetEnabled(false);
}

void CarriedOverlay::Draw(DrawList& list) {
    list.SetView(_camera->WorldToScreenMatrix());
    for (const Ref<SpriteRenderer>& renderer : _renderers)
        if (renderer->Node().IsActiveInHierarchy())
            renderer->Draw(list);
}

} // namespace game
