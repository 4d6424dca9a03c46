#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

/// The look of a seedling that waits for its start timer: a mound of earth with a sprout of the plant to come.
class BlockedPlant final : public Component {
public:
    void Setup(Sprite sprite);
    void SetColor(Color color);

    Ref<SpriteRenderer> CultureSprite;
    std::vector<Ref<SpriteRenderer>> OtherSprites;
};

} // namespace game
