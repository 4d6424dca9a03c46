/*
 * Rebuilds a layout and then raises Rebuilded. An enabled parent listens to its child rebuilders,
 * so one rebuild climbs through the ancestors. It may run at once, a frame later or once the node
 * is shown, which is the way a changed text takes.
 */
#include "game/common/widgets/RebuildableLayout.h"

#include <fmt/format.h>

#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "game/common/async/CoroutineHelper.h"

namespace game {

void RebuildableLayout::Rebuild() {
    RebuildLayout(*this);
    Rebuilded.Raise();
}

void RebuildableLayout::RebuildWhenActive() {
    // Dropping the earlier wait lets several texts set while the node is hidden share one rebuild.
    _waiting.Stop();
    _waiting = Start(*this, RebuildOnceShown());
}

Routine RebuildableLayout::RebuildOnceShown() {
    while (!Node().IsActiveInHierarchy())
        co_await NextFrame();
    Rebuild();
}

void RebuildableLayout::RebuildAfterFrame() {
    CoroutineHelper::StartDoAfterFrames(1, {*this, &RebuildableLayout::Rebuild});
}

void RebuildableLayout::SetText(std::string_view value) {
    const bool fitsAsBefore = OptimizedTextRebuild && _textSettedAtLeastOnce && Text->Text().size() == value.size();
    Text->SetText(fmt::format(fmt::runtime(Format), value));
    // The flag is set only here, so the first text asks for a rebuild whatever its length.
    if (AutoRebuildOnTextChanged && !fitsAsBefore) {
        RebuildWhenActive();
        _textSettedAtLeastOnce = true;
    }
}

void RebuildableLayout::OnEnable() {
    for (const Ref<RebuildableLayout>& child : ChildRebuilders)
        if (child)
            child->Rebuilded.Subscribe(*this, &RebuildableLayout::Rebuild);
    if (AutoRebuildOnEnable)
        SkipOneFrame ? RebuildAfterFrame() : Rebuild();
}

void RebuildableLayout::OnDisable() {
    for (const Ref<RebuildableLayout>& child : ChildRebuilders)
        if (child)
            child->Rebuilded.Unsubscribe(*this);
}

} // namespace game
