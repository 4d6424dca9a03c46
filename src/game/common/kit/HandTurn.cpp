#include "game/common/kit/HandTurn.h"

#include <vector>

#include "engine/base/Global.h"
#include "engine/ui/Canvas.h"

namespace game {
namespace {

struct HandsOut {
    std::vector<Ref<HandTurn>> Out;
    std::uint64_t Count = 0;
};

HandsOut& Hands() {
    return Global<HandsOut>();
}

enum Rank { IdleHint, Lesson, InWindow };

} // namespace

std::span<const Ref<HandTurn>> HandTurn::Out() {
    return Hands().Out;
}

bool HandTurn::IsInsideAnother() const {
    const SceneNode* parent = Node().Parent();
    return parent && parent->FindInParents<HandTurn>();
}

int HandTurn::Rank() const {
    for (const SceneNode* node = &Node(); node; node = node->Parent())
        if (const auto* group = node->Find<CanvasGroup>(); group && group->IsEnabled() && group->CatchesTouches)
            return InWindow;
    return IsIdleHint ? IdleHint : Lesson;
}

bool HandTurn::HasTurn() const {
    if (_outSince == 0)
        return false;
    const HandTurn* best = nullptr;
    for (const Ref<HandTurn>& hand : Hands().Out) {
        if (!hand || !hand->IsActiveAndEnabled())
            continue;
        const int rank = hand->Rank();
        if (!best || rank > best->Rank() || (rank == best->Rank() && hand->_outSince < best->_outSince))
            best = &*hand;
    }
    return best == this;
}

void HandTurn::OnEnable() {
    if (IsInsideAnother())
        return;
    _outSince = ++Hands().Count;
    std::erase_if(Hands().Out, [](const Ref<HandTurn>& hand) { return !hand; });
    Hands().Out.push_back(*this);
    LateUpdate();
}

void HandTurn::OnDisable() {
    _outSince = 0;
    std::erase_if(Hands().Out, [this](const Ref<HandTurn>& hand) { return !hand || &*hand == this; });
}

void HandTurn::LateUpdate() {
    if (_outSince != 0)
        Node().FindOrAdd<CanvasGroup>().SetAlpha(HasTurn() ? 1.0f : 0.0f);
}

} // namespace game
