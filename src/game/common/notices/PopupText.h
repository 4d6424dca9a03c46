#pragma once

#include <string>

#include "engine/base/Callback.h"
#include "game/common/UiForward.h"

namespace game {

/// A text that rises and fades, in real time. It is made to be pooled.
class PopupText final : public Component {
public:
    void Init(Callback<PopupText&> onFinished) { _onFinished = onFinished; }
    void SetAnchoredBasePosition(Vec2 localPoint);
    void Play(std::string_view message);
    void ResetForPool();

private:
    friend void LayOut(PopupText& text, Ui ui);

    Routine Rise();

    Ref<Label> _label;
    Ref<CanvasGroup> _group;
    Vec2 _basePos;
    Callback<PopupText&> _onFinished;
};

} // namespace game
