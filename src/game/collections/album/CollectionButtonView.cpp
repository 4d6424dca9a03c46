/*
 * Keeps the album button in step with the player's packs and merges. Changes in the gold pack
 * count, the merges or the sets all lead to UpdateMerges, which redraws the whole button from
 * current values, so the order of events does not matter. A click is passed straight to the
 * collection controller.
 */
#include "game/collections/album/CollectionButtonView.h"

#include <fmt/format.h>

#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/collections/CollectionController.h"
#include "game/common/kit/Motions.h"
#include "game/common/tutorial/TutorialFinger.h"
#include "game/core/resources/ItemResourceManager.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"

namespace game {

void CollectionButtonView::Init(CoreContainer& core) {
    _collectionController = core.GameManager->CollectionController;
    _goldPacks = (*core.GameManager->ItemResourceManager)[ItemResourceType::AlbumGoldPack];
    _goldPacks->OnVisualCountChanged.Subscribe(*this, [this](int) { UpdateMerges(); });
    _collectionController->OnMergesUpdated.Subscribe(*this, &CollectionButtonView::UpdateMerges);
    _collectionController->OnSetUpdated.Subscribe(*this, &CollectionButtonView::UpdateMerges);
    UpdateMerges();
    Button->OnClick.Subscribe(*this, &CollectionButtonView::Click);
    UpdateMerges();
}

void CollectionButtonView::UpdateMerges() {
    // A complete collection has no merge target to count toward, so only waiting packs matter
    // there.
    if (_collectionController->IsCollectionComplete())
        return CollectionCompleteView();
    int current = 0;
    int target = 0;
    // Fills in current and target as well as returning the bar's value.
    const float progress = _collectionController->GetMergePackProgress(current, target);
    const int items = _goldPacks->VisualCount();
    _progress->SetNormalizedValue(progress);
    // Must come before Ready, which plays the finger's animation only if its node is already
    // active.
    _tutorialFinger->Node().SetActive(current >= target || items > 0);
    Badge();
    const bool ready = items > 0 || current >= target;
    Ready(ready);
    // Ready has written its own text otherwise. At 3 of 5 with no pack the button reads 3/5; at 5
    // of 5, or with any pack waiting, it reads CLAIM.
    if (!ready)
        _text->SetText(fmt::format("{0}/{1}", current, target));
}

void CollectionButtonView::CollectionCompleteView() {
    const int items = _goldPacks->VisualCount();
    _progress->SetNormalizedValue(1);
    _tutorialFinger->Node().SetActive(items > 0);
    Badge();
    Ready(items > 0);
    // With no pack left, the button of a full album just opens it.
    if (items <= 0)
        _text->SetText("OPEN");
}

void CollectionButtonView::Badge() {
    const int fresh = _collectionController->GetNewCountForAll();
    _allert->SetActive(fresh > 0);
    if (fresh > 0)
        _newStickersCount->SetText(std::to_string(fresh));
}

// A pack is waiting: the button calls for a tap.
void CollectionButtonView::Ready(bool ready) {
    // Set both ways, so that a button that is no longer ready stops moving and gets its default
    // fill back.
    _animation->SetEnabled(ready);
    _fill->SetSprite(ready ? _completedFill : _defaultFill);
    if (!ready)
        return;
    if (_tutorialFinger->Node().IsActiveSelf())
        _tutorialFinger->Play(TutorialFinger::TutorFingerClick);
    _progress->SetNormalizedValue(1);
    _text->SetText("CLAIM");
}

void CollectionButtonView::Click() {
    _collectionController->OnPackButtonClicked();
}

} // namespace game
