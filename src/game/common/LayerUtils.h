#pragma once

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/scene/Scenes.h"
#include "game/Prelude.h"

/// Moves a whole tree to another layer. A root that is gone is skipped.
namespace game::LayerUtils {

inline void SetLayerRecursively(Ref<SceneNode> root, int layer) {
    if (!root)
        return;
    root->SetLayer(layer);
    for (SceneNode& child : root->Children())
        SetLayerRecursively(child, layer);
}

inline void SetLayerRecursively(Ref<SceneNode> root, std::string_view layerName) {
    if (const auto layer = Scenes::LayerNamed(layerName))
        SetLayerRecursively(root, *layer);
    else
        Log::Error(fmt::format("Layer '{}' not found.", layerName));
}

} // namespace game::LayerUtils
