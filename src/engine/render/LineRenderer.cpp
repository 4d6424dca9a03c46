/*
 * Hands its points and style to a ribbon, with the identity matrix for points in world space and
 * the node's matrix otherwise.
 */
#include "engine/render/LineRenderer.h"

#include "engine/scene/SceneNode.h"

namespace engine {

LineRenderer& LineRenderer::SetWidth(float width) {
    Style.StartWidth = Style.EndWidth = width;
    return *this;
}

LineRenderer& LineRenderer::SetColor(Color color) {
    Style.StartColor = Style.EndColor = color;
    return *this;
}

void LineRenderer::Draw(DrawList& list) {
    _ribbon.Draw(list, UseWorldSpace ? Mat4(1) : Node().WorldMatrix(), Points, Style);
}

} // namespace engine
