/*
 * Turns pointer input into a merge, a trashing or a return, through the states Idle, Pressed and
 * Dragging. During a drag the sticker itself is marked as dragging while a visual copy follows the
 * pointer, and the copy's position decides the outcome at the drop. Update first checks that both
 * objects still exist, then steps the swell, ends a drag that may not go on, and reads the pointer
 * last. Beside this runs a timer, set back by moves of the copy and by merges, that brings up a
 * hint when it runs out.
 */
#include "game/board/input/DragGameHandler.h"

#include "engine/base/Screen.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Pointers.h"
#include "game/board/BoardLayers.h"
#include "game/board/effects/ParticlesHolder.h"
#include "game/board/hud/GamePanel.h"
#include "game/board/input/BoardPointer.h"
#include "game/board/items/FieldObjectHolder.h"
#include "game/board/items/ItemManager.h"
#include "game/board/items/Sticker.h"
#include "game/board/levels/LevelsProvider.h"
#include "game/board/visuals/CustomSpriteRenderer.h"
#include "game/common/Haptic.h"
#include "game/common/hud/UIHolder.h"
#include "game/common/tutorial/TutorialGameFinger.h"
#include "game/common/windows/ItemsPopupManager.h"
#include "game/core/config/Params.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/sdk/analytics/YebKitTrack.h"

namespace game {
namespace {

// World units.
constexpr float MergeDistance = 2.1f;
constexpr float DragDistanceThreshold = 0.05f;
/// Logical pixels.
constexpr float TrashDistance = 90;
constexpr float UsualHintDelay = 10;
/// Logical pixels. A hint drag shorter than this, or one that ends so near a side that the hand leaves the screen, does
/// not read as a drag of one sticker onto the other.
constexpr float ShortestHintDrag = 280;
constexpr float HintSideMargin = 180;
constexpr auto StickerLayer = Physics::MaskOf(BoardLayer::Sticker);

using Stickers = std::vector<Ref<Sticker>>;

// The order within the pair matters: the first must be free to drag, while the second may block
// dragging, since it just receives. Two stickers are tried both ways round, so a blocked one can
// still be the target. Both references are empty when nothing matches.
std::pair<Ref<Sticker>, Ref<Sticker>> FirstPair(const Stickers& stickers) {
    for (const Ref<Sticker>& first : stickers)
        for (const Ref<Sticker>& second : stickers)
            if (first != second && !first->BlockDragging() && first->CheckingConnection(*second))
                return {first, second};
    return {};
}

// On a screen 1080 wide, both ends must have x from 180 to 900. Points at (200, 500) and (500,
// 500) are 300 apart and pass, while (200, 500) and (400, 500) are 200 apart and fail.
bool ReadsAsADrag(const Sticker& first, const Sticker& second) {
    const Vec2 from = ScreenPointOf(first);
    const Vec2 to = ScreenPointOf(second);
    const auto clear = [](Vec2 point) {
        return point.x >= HintSideMargin && point.x <= static_cast<float>(Screen::Width) - HintSideMargin;
    };
    return glm::distance(from, to) >= ShortestHintDrag && clear(from) && clear(to);
}

/// The pair that the hint shows: the first sticker that may be dragged onto an equal, and of its equals the first that
/// makes the drag read clearly as one, else the first of them.
std::pair<Ref<Sticker>, Ref<Sticker>> PairToShow(const Stickers& stickers) {
    const auto [first, second] = FirstPair(stickers);
    if (!first)
        return {};
    for (const Ref<Sticker>& other : stickers)
        if (other != first && first->CheckingConnection(*other) && ReadsAsADrag(*first, *other))
            return {first, other};
    return {first, second};
}

Ref<Sticker> FirstToThrowAway(const Stickers& stickers) {
    const auto found = std::ranges::find_if(stickers, [](const Ref<Sticker>& sticker) {
        const StickerId& id = sticker->Id();
        return id.StickerType == StickerType::Regular && id.StickerSpriteIndex <= 1 &&
               id.ParentEvent == EventName::None;
    });
    return found == stickers.end() ? nullptr : *found;
}

} // namespace

GameManager& DragGameHandler::Game() const {
    return *_core->GameManager;
}

FieldObjectHolder& DragGameHandler::Board() const {
    return *Game().ItemManager->FieldObjectHolder;
}

Vec2 DragGameHandler::Pointer() const {
    return BoardPointer::WorldPosition(*_core->Camera);
}

void DragGameHandler::Update() {
    if (!IsInitialized() || !Game().IsDragAllowed() || Game().UIHolder->IsBlockDragController())
        return;
    // Either object can go away between frames. This has to come before the swell step, which
    // reads the copy's position without a check of its own.
    if (_state != State::Idle && (!_currentSticker || (_state == State::Dragging && !_currentDragVisualSticker)))
        Forget();

    const bool dragging = _state == State::Dragging;
    _swell.Step(dragging ? std::optional<Vec2>(_currentDragVisualSticker->Node().Position()) : std::nullopt);
    // A second finger or a cleared ActiveDragging ends the drag just as a release does, so the
    // sticker still merges, is trashed or returns. Drop leaves the state Idle, so a Forget later
    // in this frame has nothing to undo.
    if (dragging && (Input::Touches().size() > 1 || !ActiveDragging))
        Drop();

    _timeSinceLastDrag += Time::UnscaledDelta();
    // ShowHint does not set the timer back, so without the test of the finger the hint would start
    // anew in each frame after the delay.
    if (!Game().UIHolder->TutorialGameFinger->IsFingerActive && _timeSinceLastDrag >= HintDelay())
        ShowHint();

    ActiveDragging ? FollowPointer() : Forget();
}

void DragGameHandler::FollowPointer() {
    if (_state == State::Idle) {
        if (WorldInput::PointerPressed())
            TryPickUp();
    } else if (Input::PointerHeld()) {
        _state == State::Dragging ? MoveCopy() : TryBeginDrag();
    } else if (Input::PointerReleased()) {
        _state == State::Dragging ? Drop() : Forget();
    }
}

void DragGameHandler::TryPickUp() {
    const SceneNode* hit = BoardPointer::ObjectAt(Pointer(), StickerLayer);
    const SceneNode* object = hit ? hit : BoardPointer::ObjectNear(Pointer(), StickerLayer);
    _currentSticker = object ? object->Find<Sticker>() : nullptr;
    if (!_currentSticker)
        return;
    if (hit)
        Haptic::LightTenderImpact();
    _currentSticker->StopReturnDragSticker();
    _currentSticker->SetStickerDragging(false);
    _clickStartMousePosition = Pointer();
    _state = State::Pressed;
}

void DragGameHandler::TryBeginDrag() {
    // The state stays Pressed after this return, so the test runs again in each held frame. A
    // release before it passes leads to Forget, with no copy made.
    if (glm::distance(Pointer(), _clickStartMousePosition) <= DragDistanceThreshold || _currentSticker->BlockDragging())
        return;
    _currentDragVisualSticker = _currentSticker->CreateDragStickerVisual();
    _currentSticker->SetStickerDragging(true);
    _currentDragVisualSticker->StartDragging();
    // From the press, so that the sticker stays under a finger that sets off quickly.
    _mouseOffsetFromSticker = _clickStartMousePosition - Vec2(_currentSticker->Position());
    Game().UIHolder->ItemsPopupManager->DragPopupsClose();
    _state = State::Dragging;
    MoveCopy();
}

void DragGameHandler::MoveCopy() {
    // With a press at (1, 2) on a sticker at (0.8, 2.1), the offset is (0.2, -0.1), and a pointer
    // at (1.3, 2) puts the copy at (1.1, 2.1).
    const Vec2 position = Pointer() - _mouseOffsetFromSticker;
    _currentDragVisualSticker->Node().SetPosition(position);
    _swell.Refresh(position, Board());
    ResetTutorialTimer();
}

void DragGameHandler::Drop() {
    const Ref<Sticker> sticker = _currentSticker;
    // Both tests read the copy, so they must run before Forget lets go of it, and the local
    // reference keeps the sticker at hand for what follows. A partner within reach wins over the
    // trash button.
    const Ref<Sticker> partner = NearestPartner();
    const bool overTrash = IsOverTrash();
    Forget();
    if (partner)
        MergeStickers(*partner, *sticker);
    else if (overTrash)
        Trash(*sticker);
    else
        sticker->ReturnDragSticker();
}

Ref<Sticker> DragGameHandler::NearestPartner() const {
    const Vec2 carried = _currentDragVisualSticker->Node().Position();
    Ref<Sticker> nearest;
    // The limit shrinks with each closer find. With equals at 1.8 and 1.2 from the copy, the
    // second wins. One at exactly 2.1 is out of reach, and at equal distances the earlier in the
    // list stays.
    float least = MergeDistance;
    for (const Ref<Sticker>& other : Board().GetAllStickers()) {
        // A hidden sticker belongs to the other board.
        if (other->IsDragging() || !other->IsActiveAndEnabled() || !other->CheckingConnection(*_currentSticker))
            continue;
        if (const float distance = glm::distance(Vec2(other->Position()), carried); distance < least) {
            least = distance;
            nearest = other;
        }
    }
    return nearest;
}

bool DragGameHandler::IsOverTrash() const {
    const Vec2 carried = _core->Camera->WorldToScreen(_currentDragVisualSticker->Node().Position());
    return glm::distance(carried, ScreenPointOf(Game().UIHolder->GamePanel->ButtonTrashTransform())) < TrashDistance;
}

void DragGameHandler::Trash(Sticker& sticker) const {
    YebKitTrack::TrackEvent("destroy_in_trash_sticker", sticker.Id().StickerIndex);
    sticker.DestroySticker();
    Game().ItemManager->StickerInTrash(sticker);
    Game().UIHolder->GamePanel->TrashButtonClicked(true);
}

void DragGameHandler::Forget() {
    // Drop gets here with the copy still present, so the dragging mark is left to the merge,
    // trashing or return that comes next. When the copy was lost in mid-drag no such step follows,
    // and the mark has to be cleared here.
    if (_state == State::Dragging && _currentSticker && !_currentDragVisualSticker)
        _currentSticker->SetStickerDragging(false);
    _currentSticker = nullptr;
    _currentDragVisualSticker = nullptr;
    _state = State::Idle;
}

void DragGameHandler::MergeStickers(Sticker& sticker, Sticker& stickerWith) {
    PlayMergeParticle(sticker);
    sticker.MergeWith(stickerWith);
    ResetTutorialTimer();
}

void DragGameHandler::PlayMergeParticle(const Sticker& sticker) const {
    const BaseStickerVisual& visual = sticker.Visual();
    // MergeStickers calls this before the merge, so the index is still the old one. With five
    // sprites, index 3 gets the plain puff, and index 4, the last, gets one that is handed the
    // sticker's sprite.
    if (sticker.CurrentSpriteIndex() < visual.CountStickerSprites() - 1)
        _core->ParticlesHolder->EmitMergeParticle(sticker.Position());
    else
        _core->ParticlesHolder->EmitMergeParticle(sticker.Position(), visual.MainRenderer->Renderer().GetSprite());
}

bool DragGameHandler::DevMergeStickers() {
    if (!Game().GameContainer->IsActiveInHierarchy())
        return false;
    const auto [first, second] = FirstPair(Board().GetAllStickers());
    if (!first)
        return false;
    MergeStickers(*first, *second);
    return true;
}

void DragGameHandler::ResetTutorialTimer() {
    _timeSinceLastDrag = 0;
    if (IsInitialized())
        Game().UIHolder->TutorialGameFinger->StopTutorialAnimation();
}

float DragGameHandler::HintDelay() const {
    const auto& entries = _core->ConfigParams().GeneralSettingsSetup.TutorialTimeEntry;
    // The first entry whose MaxLevel is not below the completed count wins, so the list has to
    // rise by MaxLevel. With entries for 5 and 20, a count of 5 takes the first, 6 the second, and
    // 21 falls through to the last.
    for (const TutorialTimeEntry& entry : entries)
        if (entry.MaxLevel >= Game().LevelsProvider->CompletedUniqLevelsCount())
            return entry.Time;
    return entries.empty() ? UsualHintDelay : entries.back().Time;
}

void DragGameHandler::ShowHint() const {
    constexpr auto Kind = TutorialGameFinger::TypeTutorial::Default;
    TutorialGameFinger& finger = *Game().UIHolder->TutorialGameFinger;
    Stickers stickers = Game().GetActualStickers();
    std::erase_if(stickers, [](const Ref<Sticker>& sticker) { return !sticker->IsActiveAndEnabled(); });

    // A possible merge is shown first. Without one, the finger points to a card while there is
    // room, and to the trash can once the board is full.
    if (const auto [first, second] = PairToShow(stickers); first)
        finger.PlayTutorialStickerAnimation(first, second, Kind);
    else if (!Board().IsMaxStickersInField())
        finger.PlayTutorialCardAnimation(Kind, Game().LevelsProvider->CompletedUniqLevelsCount() == 0);
    else
        finger.PlayTutorialTrashCanAnimation(FirstToThrowAway(stickers), Kind);
}

} // namespace game
