#pragma once

#include <optional>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {

class Sortable;

/// An unseen sprite whose alpha reveals or hides the SpriteRenderers that ask for masking. Several masks add up.
/// Inside a SortingGroup, it reaches only what is below that group.
class SpriteMask final : public Component {
public:
    /// The sorting orders of one layer above Back, up to and including Front.
    struct OrderRange {
        int Layer = 0;
        int Back = 0;
        int Front = 0;
    };

    explicit SpriteMask(Sprite sprite = {}) : _sprite(std::move(sprite)) {}

    const Sprite& GetSprite() const { return _sprite; }
    SpriteMask& SetSprite(Sprite sprite);

    /// Without one, it reaches every layer and order.
    std::optional<OrderRange> Range;

    bool Reaches(const Sortable& target) const;

    void OnEnable() override;
    void OnDisable() override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<SpriteMask>(*this); }

private:
    Sprite _sprite;
};

} // namespace engine
