/*
 * Builds a level's picture and decides which sticker slots are visible and in what look. Init
 * creates the slots and backdrops and works out which slots overlap; the Show methods then set up
 * the slots for the book's current state. In batch mode a small window of empty slots is kept open
 * and refilled as stickers are placed, while otherwise the whole range up to the last shown index
 * appears. What counts as placed is read from the level parameters, so those must be updated
 * before this class is told of a change. The event sweep hides the slots and reveals them from
 * left to right.
 */
#include "game/stickerbook/picture/StickerBookPicture.h"

#include "game/board/levels/LevelSceneParametres.h"
#include "game/board/visuals/CustomSpriteRenderer.h"
#include "game/board/visuals/RegularStickerVisual.h"
#include "game/core/config/Params.h"
#include "game/core/logging/Logger.h"
#include "game/core/roots/CoreContainer.h"
#include "game/stickerbook/book/BookOrder.h"
#include "game/stickerbook/book/StickerBookContainerBase.h"
#include "game/stickerbook/picture/StickerBookBackground.h"

namespace game {
namespace {

constexpr float FrameMargin = 0.55f;
constexpr int SmallestBatch = 3;
constexpr int LargestBatch = 5;
constexpr float BatchAppearDuration = 0.35f;
/// Softer than the usual pop, since several slots appear at once.
constexpr float BatchAppearPeak = 1.05f;
constexpr float OverlapInflate = 0.06f;

void PopIn(StickerPicture& slot, float seconds, const auto& ease) {
    // An earlier placement tween that is still running would fight over the scale that is set
    // next.
    Tween::KillPlacement(slot);
    Tween::Scale(slot.Node().SetActive(true).SetLocalScale(0), 1.0f, seconds).Ease(ease);
}

Rect InflatedBounds(const StickerPicture& slot) {
    const Rect bounds = slot.StickerVisual().GetCustomSpriteRenderer().Renderer().Bounds();
    // The margin makes slots that almost meet count as overlapping. For a slot 2 units wide, the
    // value passed for x is 2 * 0.06 / 2 = 0.06.
    return bounds.Grown(bounds.Size() * OverlapInflate / 2.0f);
}

// Rectangles that share just an edge count as touching, because the comparisons include equality.
bool Touch(const Rect& a, const Rect& b) {
    return glm::all(glm::lessThanEqual(a.Min, b.Max)) && glm::all(glm::lessThanEqual(b.Min, a.Max));
}

} // namespace

// The order matters: the book and level references are read while slots and backdrops are created,
// and the overlap graph measures the slots' finished visuals.
void StickerBookPicture::Init(CoreContainer& core, StickerBookContainerBase& book, LevelSceneParametres& level) {
    _stickerBookContainer = book;
    _levelSceneParametres = level;
    _enableAllStickersEvent = core.ConfigParams().EventsSetup.EnableShowAllStickerEvent;
    _spriteRatio = level.Level->StickerBookPicture.Ratio;
    _stickerPictures = CreatePictures(core, level.Level->StickerVisuals);
    _additionalPictures = CreatePictures(core, level.Level->AdditionalStickerVisuals);
    CreateBackdrops(level.Level->StickerBookPicture);
    BuildOverlapBlockersGraph();
}

void StickerBookPicture::CreateBackdrops(const LevelPicture& picture) {
    _backdrops = Node().AddChild("Backdrops");
    _outlineBackgroundRenderer =
        StickerBookBackground::Create(_backdrops->AddChild("Outline"), picture.Outline, BookOrder::Outline);
    auto& frame = _backdrops->AddChild("Frame").Add<SpriteRenderer>(Sprite::Named("book/frame"), BookOrder::Frame);
    frame.Mode = DrawMode::Sliced;
    // The frame is sized before its shadow is made from it, and after the outline exists, since
    // the outline is the reference.
    MatchToSpriteBounds(frame, OutlineRenderer().Renderer());
    _frame = frame;
    auto& shadow = frame.Node().AddChild("Shadow").SetLocalPosition({0, -0.2f}).Add<SpriteRenderer>(frame);
    shadow.SetColor(Color::Hex(0x8a6a3c, 0.3f)).SortingOrder = BookOrder::Frame - 1;

    _colorBackgroundRenderer = StickerBookBackground::Create(_backdrops->AddChild("Color").SetActive(false),
                                                             picture.Color, BookOrder::Color, true);
    // A second copy of the coloured picture, drawn just where a mask uncovers it. The slots'
    // patches are those masks, so colour spreads as stickers are finished.
    if (_levelSceneParametres->ColorFillingOnSticking())
        StickerBookBackground::Create(_backdrops->AddChild("ChapterColor"), picture.Color, BookOrder::ChapterColor)
            .Renderer()
            .Masking = MaskInteraction::VisibleInside;
}

Rect StickerBookPicture::FrameBounds() const {
    return _frame->Bounds();
}

void StickerBookPicture::MatchToSpriteBounds(SpriteRenderer& target, const SpriteRenderer& reference) {
    const Vec2 scale = glm::abs(Vec2(target.Node().WorldScale()));
    if (!reference.GetSprite())
        return Logger::Error("No valid SpriteRenderers with sprites in references");
    // The size is divided by this scale below, so a value near zero would blow it up.
    if (std::min(scale.x, scale.y) < 1e-6f)
        return Logger::Error("Target scale has zero component; cannot compute size");
    // World size is turned into the target's local units, and then the margin is added. A
    // reference 4 units wide and a target scale of 2 give 4 / 2 + 0.55 = 2.55.
    target.Size = reference.Bounds().Size() / scale + FrameMargin;
}

float StickerBookPicture::Remap(float value, float fromMin, float fromMax, float toMin, float toMax) {
    if (fromMax == fromMin)
        throw std::invalid_argument("Source range has zero width (fromMax == fromMin).");
    // Values outside the source range are carried on past the target range: 15 from 0..10 to 0..1
    // gives 1.5.
    return LerpUnclamped(toMin, toMax, (value - fromMin) / (fromMax - fromMin));
}

StickerBookPicture::Slots StickerBookPicture::CreatePictures(CoreContainer& core,
                                                             const std::vector<LevelSticker>& stickers) {
    const LevelSceneParametres& level = *_levelSceneParametres;
    Slots slots;
    for (const LevelSticker& art : stickers) {
        auto& slot = Node().AddChild("Slot").SetActive(false).Add<StickerPicture>();
        // The seed depends just on level, loop and sticker, so a slot gets the same patch shape
        // each time the book opens. It is a plain sum: level 7, loop 0, sticker 3 and level 5,
        // loop 1, sticker 4 both seed with 10.
        const Random generator(static_cast<std::int64_t>(level.Id().Id) + level.Id().Loop + art.Index);
        slot.Init(core, *_stickerBookContainer, art, generator, level.ColorFillingOnSticking());
        slot.StickerVisual().SetStickerId(StickerId{.StickerType = StickerType::Regular,
                                                    .Id = level.Id(),
                                                    .StickerIndex = art.Index,
                                                    .ParentEvent = level.Level->ParentEvent});
        slots.push_back(slot);
    }
    return slots;
}

bool StickerBookPicture::IsPlaced(int index) const {
    return std::ranges::count(_levelSceneParametres->StickerInPicture, index) > 0;
}

int StickerBookPicture::ChapterLastIndex() const {
    return _levelSceneParametres->GetActualChapterController().GetCurrentChapterLastIndex();
}

int StickerBookPicture::LastShownIndex() const {
    // With the event switch on, chapters no longer limit what is shown, and the last slot of the
    // level is the limit.
    return _enableAllStickersEvent ? static_cast<int>(_stickerPictures.size()) - 1 : ChapterLastIndex();
}

void StickerBookPicture::SetupStickerPicture(StickerPicture& slot, bool placed) {
    slot.Node().SetActive(true);
    if (placed)
        return slot.SetFinishedVisual();
    slot.SetStartVisual();
    // A slot can be set up more than once, and the check on IndexPanel keeps a second label from
    // being added.
    if (!_stickerBookContainer->Setup().EnableStickersIndex || slot.IndexPanel)
        return;
    // On the slot, so that it appears and hides with it.
    slot.AddStickerIndexPanel(slot.Node().AddChild("Index").Add<StickerIndexPanel>());
    // Indices start at 0 but the labels at 1, so slot 0 shows "1".
    slot.IndexPanel->SetIndex(slot.Index + 1, Node().ToWorld(slot.Art().IndexPoint),
                              _stickerBookContainer->NumbersFontSize());
}

void StickerBookPicture::ShowStickingState() {
    if (InBatchMode()) {
        StartBatches();
    } else {
        for (const auto& slot : _stickerPictures)
            if (slot->Index <= LastShownIndex())
                SetupStickerPicture(*slot, IsPlaced(slot->Index));
    }
    ResumeAdditionalStickers();
}

void StickerBookPicture::ShowStickingStateAllComplete(bool showMore) {
    const auto& merged = _levelSceneParametres->CompletedStickers();
    // The merged list decides just which slots appear. Whether one looks finished still depends on
    // IsPlaced, so a merged sticker that is not yet in the picture shows as an empty slot.
    for (const auto& slot : _stickerPictures)
        if (std::count(merged.begin(), merged.end(), slot->Index) > 0 || (showMore && slot->Index <= LastShownIndex()))
            SetupStickerPicture(*slot, IsPlaced(slot->Index));
    ResumeAdditionalStickers();
}

void StickerBookPicture::ShowShowingState(bool isCompleted) {
    const auto show = [isCompleted](const Slots& slots) {
        for (const auto& slot : slots) {
            // Sets the look directly instead of going through SetupStickerPicture, so no number
            // labels are added in this state.
            slot->Node().SetActive(true);
            isCompleted ? slot->SetFinishedVisual() : slot->SetStartVisual();
        }
    };
    show(_stickerPictures);
    if (_levelSceneParametres->LevelProperties.ActiveAdditionalStickers)
        show(_additionalPictures);
    if (isCompleted)
        StartRoutine(ShowColoredBackground(false));
}

void StickerBookPicture::ShowNextChapter() {
    // Batch mode starts over with the new chapter's limit, which lets the refill reach its slots.
    if (InBatchMode())
        return ShowStickingState();
    for (const auto& slot : _stickerPictures) {
        if (slot->Index <= ChapterLastIndex() && !IsPlaced(slot->Index)) {
            slot->SetStartVisual();
            PopIn(*slot, 0.4f, Ease::OutCubic);
        }
    }
}

void StickerBookPicture::ResumeAdditionalStickers() {
    if (_levelSceneParametres->LevelProperties.ActiveAdditionalStickers)
        ActivationAdditionalStickers();
}

void StickerBookPicture::ActivationAdditionalStickers() {
    // The sticking states and outside callers both lead here. The flag is set in the same step as
    // it is tested, so a repeated call cannot start a second routine that pops the slots in again.
    if (!std::exchange(_additionalShown, true))
        StartRoutine(ShowAdditionalStickers());
}

Routine StickerBookPicture::ShowAdditionalStickers() {
    for (const Ref<StickerPicture>& slot : _additionalPictures) {
        // A slot whose sticker is still being stuck is left alone, since the setup would reset its
        // look and PopIn would shrink it to zero. The pause below still applies to it.
        if (!slot->IsStickingAnimation) {
            SetupStickerPicture(*slot,
                                std::ranges::count(_levelSceneParametres->AdditionalStickerInPicture, slot->Index) > 0);
            PopIn(*slot, 0.2f, Ease::OutBack);
        }
        co_await Seconds(0.1f);
    }
}

Routine StickerBookPicture::ShowColoredBackground(bool animate) {
    _colorBackgroundRenderer->Node().SetActive(true);
    // Set before the flood starts, so that the flood runs from empty. Without animation the
    // backdrop is full at once and the routine ends without waiting.
    _colorBackgroundRenderer->SetFill(animate ? 0 : 1);
    if (animate) {
        _colorBackgroundRenderer->StartAnimation();
        // Shorter than the flood of 1.333 seconds, so whoever awaits this goes on while the last
        // third of a second is still filling.
        co_await Seconds(1);
    }
}

// Evaluated afresh on each call, because the book's state can change while the picture is open.
bool StickerBookPicture::InBatchMode() const {
    const BookStateType state = _stickerBookContainer->BookState();
    return _stickerBookContainer->Setup().BatchStickerActivation &&
           (state == BookStateType::StickingStickers || state == BookStateType::StickingAdditionalStickers);
}

// Sorting order rises with the index, so what lies beneath a slot comes before it, and never in a later chapter.
void StickerBookPicture::BuildOverlapBlockersGraph() {
    std::vector<Rect> bounds;
    for (const auto& slot : _stickerPictures) {
        const Rect own = InflatedBounds(*slot);
        std::vector<int>& blockers = _blockersByIndex.emplace_back();
        // Uses slot indices as positions in bounds, which requires the slots to be stored in index
        // order from 0 without gaps. If slot 4 touches 1 and 3, its blockers become {1, 3}.
        // Entries are appended without clearing, so this is to run once per picture.
        for (int below = 0; below < slot->Index; ++below)
            if (Touch(bounds[below], own))
                blockers.push_back(below);
        bounds.push_back(own);
    }
}

bool StickerBookPicture::AreBlockersSatisfied(int index) const {
    // A slot that lies on nothing has an empty list, for which all_of is true, so it is free from
    // the start.
    return std::ranges::all_of(_blockersByIndex[index], [this](int blocker) { return IsPlaced(blocker); });
}

void StickerBookPicture::StartBatches() {
    for (const auto& slot : _stickerPictures)
        if (slot->Index <= ChapterLastIndex() && IsPlaced(slot->Index))
            SetupStickerPicture(*slot, true);
    // Emptied so that the refill sets the waiting slots up afresh instead of skipping them as
    // already active.
    _activeBatch.clear();
    RefillActiveWindow();
}

void StickerBookPicture::OnStickerPlacedAB(int stickerIndex) {
    if (!InBatchMode())
        return;
    // The index must already be in the level's StickerInPicture by now. Otherwise the refill could
    // take the slot for an unplaced one and show it empty again.
    _activeBatch.erase(stickerIndex);
    RefillActiveWindow();
}

void StickerBookPicture::RefillActiveWindow() {
    // The upper bound is exclusive, hence the + 1: the draw gives 3, 4 or 5. It is repeated on
    // each refill, so after one placement several slots may open, or none.
    const int wanted = Chance().Range(SmallestBatch, LargestBatch + 1);
    for (const auto& slot : _stickerPictures) {
        const int index = slot->Index;
        if (index > ChapterLastIndex() || IsPlaced(index) || _activeBatch.contains(index) ||
            !AreBlockersSatisfied(index))
            continue;
        // The first sticker that waits is always let in: its tile may be the only one within the player's reach.
        const bool isFirst = _activeBatch.empty() || index < *_activeBatch.begin();
        // The window can exceed the draw by one. With {6, 8, 9} open, 3 wanted and slot 4 newly
        // free, 4 is still let in; slot 5 then finds the window full and not headed by itself, and
        // the loop ends.
        if (std::ssize(_activeBatch) >= wanted && !isFirst)
            return;
        _activeBatch.insert(index);
        SetupStickerPicture(*slot, false);
        PopIn(*slot, BatchAppearDuration, Curve{{0, 0}, {0.64f, BatchAppearPeak, Ease::OutCubic}, {1, 1}});
    }
}

void StickerBookPicture::PreEventState() {
    _backdrops->SetActive(false);
    _unswept.clear();
    _minX = std::numeric_limits<float>::max();
    // Starting from an inverted range lets the first slot set both ends. Hidden slots count
    // towards the extent as well.
    _maxX = -_minX;
    for (const auto& slot : _stickerPictures) {
        _minX = std::min(_minX, slot->Node().Position().x);
        _maxX = std::max(_maxX, slot->Node().Position().x);
        // A slot that is held back has no look yet, and stays hidden.
        if (slot->Node().IsActiveSelf())
            _unswept.push_back(slot);
        slot->Node().SetActive(false);
    }
}

void StickerBookPicture::ShowStickersEventAnimation(float progress) {
    // Relies on PreEventState having filled the list and the extent. Removing a slot once it is
    // reached keeps it from popping in again on the next step.
    std::erase_if(_unswept, [&](const Ref<StickerPicture>& slot) {
        // From -3 to 5, a progress of 0.25 puts the line at x = -1. At 1 the rest is taken without
        // comparing, so rounding cannot leave the rightmost slot hidden.
        const bool reached = progress >= 1 || slot->Node().Position().x <= LerpUnclamped(_minX, _maxX, progress);
        if (reached)
            PopIn(*slot, 0.4f, Ease::OutCubic);
        return reached;
    });
}

void StickerBookPicture::ShowEventAnimation() {
    _backdrops->SetActive(true);
}

} // namespace game
