/*
 * Shows one set's page at a time and sticks the newly claimed stickers onto it. Opening a set
 * records which parts of the HUD were on, hides them, then reuses or places a page and initialises
 * it. The page starts one routine per sticker that is claimed but not yet stuck; the routine flies
 * an icon to the sticker's place and then peels on a label borrowed from the book. Labels and
 * badges are pooled by the book and shared by its pages. Closing hides everything and puts the
 * recorded HUD state back.
 */
#include "game/collections/album/CollectionAlbumBook.h"

#include "engine/motion/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/board/geometry/BordersController.h"
#include "game/collections/CollectionController.h"
#include "game/collections/album/CollectionSticker.h"
#include "game/collections/album/RaritySpriteRenderer.h"
#include "game/common/Haptic.h"
#include "game/common/hud/TopHeaderPanel.h"
#include "game/common/hud/UIHolder.h"
#include "game/common/kit/Kit.h"
#include "game/core/payout/ItemVisualSpawner.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/stickerbook/sticking/StickyLabelController.h"

namespace game {
namespace {

// Wait in seconds before an icon takes off, so the page is seen with its empty places first.
constexpr double StickDelay = 0.3;
constexpr float DropRadius = 300;
// Counted from the start of the flight, not from the landing: the icon begins to flatten at 1 s
// and is flat at 1.2 s.
constexpr float FlattenAt = 1;
constexpr float FlattenSeconds = 0.2f;
// How long a label stays up. The routine waits by the clock and gets no signal from the label, so
// this has to match the length of the peel.
constexpr double PeelSeconds = 1.47;
constexpr float PunchScale = 1.15f;
constexpr float PunchSeconds = 0.1f;
constexpr double BadgeDelay = 1.25;

} // namespace

// Must run before OpenSet, which dereferences both references.
void CollectionAlbumBook::Init(CoreContainer& core) {
    _container = core;
    _collectionController = core.GameManager->CollectionController;
}

void CollectionAlbumBook::OpenSet(const CollectionSetData& set) {
    _uiHolder = _container->GameManager->UIHolder;
    // Hides the page shown before, along with its labels and badges, because the new page may be a
    // different object.
    CleanUp();
    // The three states are read before anything is hidden; read afterwards, they would be false
    // and Close would leave the HUD off. With several other panels, the first one speaks for them
    // all.
    _setActiveOtherButtons = _uiHolder->OtherPanels.empty() ? _uiHolder->IsOtherButtonActive()
                                                            : _uiHolder->OtherPanels.front()->IsActiveSelf();
    _topPanelActive = _uiHolder->TopHeaderPanel->Node().IsActiveSelf();
    _gameContainer = _container->GameManager->BordersController->Node().IsActiveSelf();
    _uiHolder->SetActiveOtherButtons(false);
    _uiHolder->TopHeaderPanel->Node().SetActive(false);
    _container->GameManager->BordersController->Node().SetActive(false);

    // The two cache vectors run in parallel: the id at position i belongs to the page at position
    // i, so both must grow together and in the same order.
    const auto cached = std::ranges::find(_cachedSetData, set.SetID);
    Ref<CollectionPictureView> page;
    if (cached != _cachedSetData.end()) {
        page = _cachedViews[static_cast<size_t>(cached - _cachedSetData.begin())];
    } else {
        page = Ui(*_albumParent).Place<CollectionPictureView>();
        page->Node().SetActive(false);
        _cachedSetData.push_back(set.SetID);
        _cachedViews.push_back(page);
    }
    page->Node().SetActive(true).SetAsLastSibling();
    // A cached page may have been moved, turned or scaled since it was last shown, so its
    // transform is reset on each opening.
    page->Node().SetLocalPosition(Vec3(0)).SetLocalRotation(Quat(1, 0, 0, 0)).SetLocalScale(1);
    // Runs for cached pages too, so stickers claimed since the last visit are picked up.
    page->Init(*_container, *_collectionController, set, *this);
    _currentView = page;
}

void CollectionAlbumBook::Close() {
    CleanUp();
    _currentView = nullptr;
    // Empty until the first OpenSet; closing before that has no recorded HUD state to restore.
    if (!_uiHolder)
        return;
    _uiHolder->SetActiveOtherButtons(_setActiveOtherButtons);
    _uiHolder->TopHeaderPanel->Node().SetActive(_topPanelActive);
    _container->GameManager->BordersController->Node().SetActive(_gameContainer);
}

void CollectionAlbumBook::CleanUp() {
    // Stopped before the badges are hidden, since a routine still waiting would switch them on
    // again.
    _placeRarityCoroutine.Stop();
    for (const Ref<StickyLabelController>& label : _labels)
        label->Node().SetActive(false);
    for (const Ref<RarityView>& badge : _rarityViews)
        badge->Node().SetActive(false);
    if (_currentView)
        _currentView->Node().SetActive(false);
}

// Hides the page but, unlike Close, leaves the HUD as it is.
void CollectionAlbumBook::OnDisable() {
    CleanUp();
    _currentView = nullptr;
}

// An inactive node marks a free label. The label is returned still inactive, so the caller must
// activate it before anyone asks again, or two stickers would get the same one.
StickyLabelController& CollectionAlbumBook::GetOrCreateStickyLabel() {
    for (const Ref<StickyLabelController>& label : _labels)
        if (!label->Node().IsActiveSelf())
            return *label;
    auto& label = Ui(*_labelsParent).Add(kit::Stack().Name("Label")).Add<StickyLabelController>();
    label.Node().SetActive(false);
    _labels.push_back(label);
    return label;
}

// Fills the pool up to the index: asking for index 4 with two badges present places three more.
RarityView& CollectionAlbumBook::GetOrCreateRarityView(size_t index) {
    while (_rarityViews.size() <= index)
        _rarityViews.push_back(Ui(*_rarityParent).Place<RarityView>());
    return *_rarityViews[index];
}

Routine CollectionAlbumBook::PlaceRarity() {
    co_await Seconds(BadgeDelay);
    if (!_currentView)
        co_return;
    size_t used = 0;
    for (const Ref<CollectionSticker>& sticker : _currentView->Stickers) {
        RarityView& badge = GetOrCreateRarityView(used++);
        badge.ShowRarity(sticker->Definition().Rarity, false);
        badge.Node().SetActive(true);
        const Vec3 at = sticker->Node().Position();
        // The offset follows the sticker's scale: with the default of -90, a sticker at half size
        // gets its badge 45 below its centre.
        badge.Node().SetPosition(at + Vec3(_rarityOffset * sticker->Node().LocalScale().x, 0));
    }
    for (size_t i = used; i < _rarityViews.size(); ++i)
        _rarityViews[i]->Node().SetActive(false);
}

void CollectionPictureView::Init(CoreContainer& core, CollectionController& controller, const CollectionSetData& set,
                                 CollectionAlbumBook& book) {
    _container = core;
    _collectionController = controller;
    _collectionAlbumBook = book;
    // Only the address is kept, so the set has to outlive the page's use of it.
    _set = &set;
    _background->SetSprite(set.Background);
    const Vec2 start = ScreenPointOf(*book.StartPosition);
    // Routines left from an earlier opening never reach their own decrement, so the counter is
    // zeroed right after they are stopped.
    StopAllRoutines();
    _flying = 0;
    // Walks the page's places, not the set's stickers: with 12 places and 9 stickers the last
    // three places are hidden, and stickers beyond the last place are not shown.
    for (size_t j = 0; j < Stickers.size(); ++j) {
        const bool present = j < set.Stickers.size();
        Stickers[j]->Node().SetActive(present);
        if (!present)
            continue;
        const StickerDefinition& definition = set.Stickers[j];
        Stickers[j]->Init(core, controller, definition);
        // Such a sticker has just been drawn locked by its Init, which is the look the flight and
        // the peel then replace.
        if (controller.IsStickerClaimed(definition) && !controller.IsStickerSticked(definition))
            StartRoutine(Stick(j, start));
    }
}

Routine CollectionPictureView::Stick(size_t index, Vec2 start) {
    ++_flying;
    co_await Seconds(StickDelay);
    const Ref<CollectionSticker> sticker = Stickers[index];
    const StickerDefinition& definition = sticker->Definition();
    ItemVisualSpawner& spawner = *_container->GameManager->UIHolder->ItemVisualSpawner;
    ItemVisual& icon = spawner.CreateCollectionStickerItemVisual(definition, start, 1, definition.Rarity, false);
    if (const Ref<RarityView> badge = icon.GetRarityView())
        badge->Node().SetActive(false);
    // Shared with the landing callback, which may be called after this routine is gone; a plain
    // local would dangle.
    const auto landed = std::make_shared<bool>(false);
    icon.ItemDropEffect(ScreenPointOf(*sticker->RarityPanel), DropRadius,
                        {*this, [landed](ItemVisual&) { *landed = true; }});
    Tween::Scale(icon.Node(), _finalScale, FlattenSeconds).Delay(FlattenAt).EndsWith(*this);
    // A flight that is cut short still sticks its sticker, or the page would wait for it for ever.
    const Ref<ItemVisual> flying = icon;
    // Polled once a frame; landing, the icon's disappearance or its deactivation each end the
    // wait.
    while (!*landed && flying && flying->IsActive())
        co_await NextFrame();
    // The sticking counts as under way until the peel is over, so Flying drops to zero only when
    // the last sticker has its owned look.
    co_await PeelOn(index);
    --_flying;
}

// A label of the sticker rolls down onto its place, then the sticker bulges once and takes its colours.
Routine CollectionPictureView::PeelOn(size_t index) {
    const Ref<CollectionSticker> sticker = Stickers[index];
    StickyLabelController& label = _collectionAlbumBook->GetOrCreateStickyLabel();
    label.SetSticker(sticker->Definition().StickerSprite, sticker->Renderer->Renderer()->Node());
    Haptic::LightTenderImpact();
    // Claims the label. No wait may come between fetching it and this line, or another peel could
    // fetch it too.
    label.Node().SetActive(true);
    const Ref<StickyLabelController> peeling = label;
    co_await Seconds(PeelSeconds);
    // Swells to 1.15 and back in 0.2 s altogether. It is not awaited, so the lines below run while
    // the sticker is still bulging.
    Sequence(*this)
        .Append(Tween::Scale(sticker->Node(), PunchScale, PunchSeconds))
        .Append(Tween::Scale(sticker->Node(), 1.0f, PunchSeconds));
    // Deactivating the label also returns it to the pool.
    if (peeling)
        peeling->Node().SetActive(false);
    sticker->SetUnlocked(false);
    Haptic::Success();
    // Reported last: a peel stopped before this point is not recorded as shown.
    _collectionController->SetStickerShowed(sticker->Definition());
}

} // namespace game
