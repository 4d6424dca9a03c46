#include "game/common/kit/HandTurn.h"

#include <algorithm>
#include <vector>

#include "engine/base/Global.h"
#include "engine/base/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Pointers.h"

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

/// How often the hand with the turn looks whether a window has come over what it points at: a hit test of the whole
/// interface is too dear for every frame, and a tenth of a second is too short to be seen.
constexpr std::int64_t CoverCheckFrames = 6;

const SceneNode* CatchingFaceOf(const SceneNode* node) {
    for (; node; node = node->Parent())
        if (const auto* group = node->Find<CanvasGroup>(); group && group->IsEnabled() && group->CatchesTouches)
            return node;
    return nullptr;
}

} // namespace

std::span<const Ref<HandTurn>> HandTurn::Out() {
    return Hands().Out;
}

bool HandTurn::IsInsideAnother() const {
    const SceneNode* parent = Node().Parent();
    return parent && parent->FindInParents<HandTurn>();
}

int HandTurn::Rank() const {
    if (CatchingFaceOf(&Node()))
        return InWindow;
    return IsIdleHint ? IdleHint : Lesson;
}

// A window that lies over the fingertip takes the touch that the hand asks for, so the hand points at nothing that
// the player can reach.
bool HandTurn::IsCovered() const {
    // While no face is out but those that hold the hand, nothing need be hit-tested.
    const auto mayCover = [this](const Ref<CanvasGroup>& group) {
        return group && group->CatchesTouches && !Node().IsChildOf(group->Node());
    };
    if (std::ranges::none_of(CanvasGroup::Active(), mayCover))
        return false;
    const Ref<SceneNode> front = Pointers::UiAt(ScreenPointOf(Node()));
    const SceneNode* face = front ? CatchingFaceOf(&*front) : nullptr;
    return face && !Node().IsChildOf(*face);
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
    _justOut = true;
    std::erase_if(Hands().Out, [](const Ref<HandTurn>& hand) { return !hand; });
    Hands().Out.push_back(*this);
    LateUpdate();
}

void HandTurn::OnDisable() {
    _outSince = 0;
    std::erase_if(Hands().Out, [this](const Ref<HandTurn>& hand) { return !hand || &*hand == this; });
}

void HandTurn::LateUpdate() {
    if (_outSince == 0)
        return;
    const bool turn = HasTurn();
    if (!turn)
        _covered = false;
    else if (Time::Frame() % CoverCheckFrames == 0 || _justOut)
        _covered = IsCovered();
    _justOut = false;
    Node().FindOrAdd<CanvasGroup>().SetAlpha(turn && !_covered ? 1.0f : 0.0f);
}

} // namespace game
