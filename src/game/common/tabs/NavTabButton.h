/*
 * Declares a tab button that its bar drives through SetState, with one sequence at a time carrying
 * the selection change.
 */
#pragma once

#include <string>

#include "engine/motion/Tween.h"
#include "game/common/UiForward.h"

namespace game {

// Only Available makes the button interactable.
enum class TabAvailability { Available, Locked, ComingSoon };

/// A tab of the bottom bar. It rises and shows its name while it is selected.
class NavTabButton final : public Component {
public:
    static NavTabButton& Build(Ui ui, const std::string& title, const std::string& icon);

    void Init(Action onClick);
    void SetState(bool selected, TabAvailability availability, bool instant);
    // A tab switched off halfway through its animation is left in the final state, not between
    // two.
    void OnDisable() override { _selectSequence.Complete(); }

    Ref<engine::Button> Button;

private:
    void ShowSelected(bool selected, bool instant);

    Ref<RectTransform> _content;
    Ref<Label> _name;
    Ref<CanvasGroup> _selectedGroup;
    Ref<SceneNode> _lockRoot;
    Ref<SceneNode> _comingSoonRoot;
    Ref<SceneNode> _contentRoot;
    float _expandUpPixels = 50;
    float _expandDuration = 0.2f;
    float _fadeDuration = 0.15f;

    bool _selected = false;
    // The corner of _content when not selected, taken in Init.
    Vec2 _contentOffsetMaxDefault;
    Sequence _selectSequence;
};

} // namespace game
