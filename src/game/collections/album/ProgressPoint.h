#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "engine/render/Sprite.h"
#include "game/collections/ProgressPointType.h"
#include "game/common/UiForward.h"

namespace game {

enum class ProgressPointState { None, White, Gold };

/// The pack a point of the completed panel's strip gives.
class ProgressBubble final : public Component {
public:
    void Init(Sprite icon, ProgressPointState state, ProgressPointType type);
    void SetGold();
    void SetGoldImidiate();
    void OnDisable() override;

    Ref<Image> _icon;
    Ref<Image> _bubble;
    Color _gold = Color::Hex(0xffc533);
    Ref<CanvasGroup> _canvasGroup;
    ProgressPointType Type = ProgressPointType::None;
};

/// One point of the completed panel's pack strip: white until the strip reaches it, then gold.
class ProgressPoint final : public Component {
public:
    void Init(CoreContainer& core, ProgressPointState state, const std::vector<ProgressPointType>& types);
    void SetGold();
    void SetGoldImidiate();
    void OnDisable() override;

    Ref<engine::RectTransform> RectTransform() const { return _rectTransform; }

    Ref<engine::RectTransform> _rectTransform;
    Ref<Image> _pointImage;
    std::vector<Ref<ProgressBubble>> _bubbles;
    Color _gold = Color::Hex(0xffc533);
};

void LayOut(ProgressPoint& point, Ui ui);

} // namespace game
