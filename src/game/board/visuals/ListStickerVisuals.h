#pragma once

#include <vector>

#include "game/board/visuals/BaseStickerVisual.h"

namespace game {

/// A visual whose steps are a list, which a step count above 0 can cut short. A step beyond it shows the last entry.
class ListStickerVisual : public BaseStickerVisual {
public:
    int CountStickerSprites() const final { return _stepsCount <= 0 ? Length() : std::min(_stepsCount, Length()); }
    void SetStepsCount(int count) final { _stepsCount = count; }
    void SetVisual(int index) final;
    void PlayMergeFeedback() final;

private:
    virtual int Length() const = 0;
    virtual void ShowEntry(int entry) = 0;

    int _stepsCount = 0;
};

/// A sprite for each step.
class SpritesStickerVisual final : public ListStickerVisual {
public:
    void SetDragging(bool isDragging) override;
    void SetDraggingVisualType() override { LiftMainRenderer(); }
    std::unique_ptr<Component> Clone() const override { return std::make_unique<SpritesStickerVisual>(*this); }

    std::vector<Sprite> LevelSprites;

private:
    int Length() const override { return static_cast<int>(LevelSprites.size()); }
    void ShowEntry(int entry) override;
};

/// A child node for each step.
class SceneNodesStickerVisual final : public ListStickerVisual {
public:
    void SetDragging(bool isDragging) override;
    void SetDraggingVisualType() override { Lift(SpriteRenderers); }
    std::unique_ptr<Component> Clone() const override { return std::make_unique<SceneNodesStickerVisual>(*this); }
    void Relink(const Twins& twins) override;

    std::vector<Ref<SceneNode>> LevelSceneNodes;
    std::vector<Ref<SpriteRenderer>> SpriteRenderers;

private:
    int Length() const override { return static_cast<int>(LevelSceneNodes.size()); }
    void ShowEntry(int entry) override;
};

} // namespace game
