#pragma once

#include <vector>

#include "game/board/visuals/BaseStickerVisual.h"
#include "game/board/visuals/RegularStickerVisualType.h"

namespace game {

/// A sticker with a sprite and a material of its own for each step.
class MultiStickerVisual final : public BaseStickerVisual {
public:
    struct LevelData {
        engine::Sprite Sprite;
        engine::Sprite SDFSprite;
        RegularStickerVisualType VisualType = RegularStickerVisualType::Colored;
    };

    explicit MultiStickerVisual(std::vector<LevelData> levels) : Levels(std::move(levels)) {}

    int CountStickerSprites() const override { return std::min(_stepsCount, static_cast<int>(Levels.size())); }
    void SetStepsCount(int count) override { _stepsCount = count; }
    float CurrentVisualScale() const override;
    /// A step beyond the list shows the last entry.
    void SetVisual(int index) override;
    void SetVisualByType(RegularStickerVisualType type, const Sprite& sprite);

    void PlayMergeFeedback() override;
    void SetDragging(bool isDragging) override;
    void SetDraggingVisualType() override { LiftMainRenderer(); }

    std::unique_ptr<Component> Clone() const override { return std::make_unique<MultiStickerVisual>(*this); }

    std::vector<LevelData> Levels;

private:
    int _stepsCount = std::numeric_limits<int>::max();
};

} // namespace game
