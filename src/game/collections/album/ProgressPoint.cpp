/*
 * Animates the points of a progress strip and the bubbles that hang on them. A point hands its
 * state to its bubbles and turns gold together with them, either by tweens or at once. The gold
 * tint is undone when a component is disabled, which lets a reused one start white.
 */
#include "game/collections/album/ProgressPoint.h"

#include "engine/motion/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/common/icons/IconAssetsService.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"

namespace game {
namespace {

constexpr float FadeSeconds = 0.15f;
constexpr float GoldSeconds = 0.3f;
constexpr float PopScale = 1.35f;

} // namespace

void ProgressBubble::Init(Sprite icon, ProgressPointState state, ProgressPointType type) {
    // SetGold relies on this type to tell a bubble in use from an idle one.
    Type = type;
    _icon->SetSprite(std::move(icon));
    Node().SetLocalScale(0.0f);
    Tween::Scale(Node(), 1.0f, GoldSeconds).Ease(Ease::OutBack);
    // Other states leave the group's alpha as it was; SetGold raises it later.
    if (state == ProgressPointState::Gold) {
        Tween::Tint(*_bubble, _gold, GoldSeconds).Ease(Ease::OutBack);
        Tween::Fade(*_canvasGroup, 1.0f, FadeSeconds);
    }
}

void ProgressBubble::SetGold() {
    // A point calls this on its hidden bubbles too; those without a type are skipped here.
    if (Type == ProgressPointType::None)
        return;
    Tween::Fade(*_canvasGroup, 1.0f, FadeSeconds);
    Tween::Tint(*_bubble, _gold, GoldSeconds).Ease(Ease::OutBack);
    Tween::Scale(Node(), PopScale, FadeSeconds).Ease(Ease::OutBack);
    // The delay equals the length of the swell, so the bubble reaches 1.35 at 0.15 s and is back
    // to 1 at 0.3 s.
    Tween::Scale(Node(), 1.0f, FadeSeconds).Ease(Ease::OutBack).Delay(FadeSeconds);
}

void ProgressBubble::SetGoldImidiate() {
    _canvasGroup->SetAlpha(1);
    _bubble->SetColor(_gold);
}

void ProgressBubble::OnDisable() {
    _bubble->SetColor(Color::White());
    // Marks the bubble idle, so SetGold ignores it until the next Init.
    Type = ProgressPointType::None;
}

void ProgressPoint::Init(CoreContainer& core, ProgressPointState state, const std::vector<ProgressPointType>& types) {
    if (state == ProgressPointState::Gold)
        _pointImage->SetColor(_gold);
    const IconAssetsService& icons = *core.GameManager->IconAssetsService;
    // Bubble j shows type j: with three bubbles and one type, two are hidden. Types beyond the
    // last bubble are dropped.
    for (size_t j = 0; j < _bubbles.size(); ++j) {
        const bool shown = j < types.size();
        _bubbles[j]->Node().SetActive(shown);
        if (shown)
            _bubbles[j]->Init(icons.GetProgressPointSprite(types[j]), state, types[j]);
    }
    // Comes after the gold colour is set, since that would overwrite the alpha. The point then
    // fades in with its tint already right.
    _pointImage->SetColor(_pointImage->GetColor().WithAlpha(0));
    Tween::Fade(*_pointImage, 1.0f, FadeSeconds);
}

void ProgressPoint::SetGold() {
    Tween::Tint(*_pointImage, _gold, GoldSeconds);
    for (const Ref<ProgressBubble>& bubble : _bubbles)
        bubble->SetGold();
}

void ProgressPoint::SetGoldImidiate() {
    _pointImage->SetColor(_gold);
    for (const Ref<ProgressBubble>& bubble : _bubbles)
        bubble->SetGoldImidiate();
}

void ProgressPoint::OnDisable() {
    _pointImage->SetColor(Color::White());
}

} // namespace game
