#pragma once

#include "engine/base/Signal.h"
#include "game/common/UiForward.h"

namespace game {

/// Redoes its node's layout on request, when it is shown, or when its text or a child's layout has changed.
class RebuildableLayout final : public Component {
public:
    void Rebuild();
    void RebuildWhenActive();
    void RebuildAfterFrame();
    void SetText(std::string_view value);
    bool HasText() const { return static_cast<bool>(Text); }

    Signal<> Rebuilded;

    Ref<Label> Text;
    std::string Format = "{0}";
    bool AutoRebuildOnEnable = false;
    bool SkipOneFrame = false;
    bool AutoRebuildOnTextChanged = true;
    /// A text of the same length as before needs no rebuild.
    bool OptimizedTextRebuild = true;
    std::vector<Ref<RebuildableLayout>> ChildRebuilders;

    void OnEnable() override;
    void OnDisable() override;

private:
    Routine RebuildOnceShown();

    RoutineHandle _waiting;
    bool _textSettedAtLeastOnce = false;
};

} // namespace game
