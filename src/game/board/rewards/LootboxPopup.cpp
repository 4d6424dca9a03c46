/*
 * Shows one loot box at a time, with either a button that starts its timer or the two ways to
 * shorten it. SetupLootBoxInfo picks the panel from the box's state, and OpenLootBox switches from
 * the first to the second without closing. _item is the box on show: the handlers and Update do
 * nothing once Close has cleared it.
 */
#include "game/board/rewards/LootboxPopup.h"

#include "engine/ui/Control.h"
#include "engine/ui/Label.h"
#include "game/board/rewards/LootBox.h"
#include "game/sdk/analytics/YebKitTrack.h"
#include "game/sdk/placements/AdPlaceIds.h"

namespace game {
namespace {

std::string InCase(std::string word, int (*convert)(int)) {
    std::ranges::transform(word, word.begin(), convert);
    return word;
}

} // namespace

void LootboxPopup::Init(CoreContainer& core, StickerSelectorController& selectorController) {
    InitItemPopup(core, selectorController);
    _popupButtonsGroup->FreeButton->TextInButton->SetText("Open");
    _popupButtonsGroup->FreeButton->Button->OnClick.Subscribe(*this, &LootboxPopup::OpenLootBox);
    _popupButtonsGroup->HardButton->Button->OnClick.Subscribe(*this, &LootboxPopup::SkipHard);
    _popupButtonsGroup->VideoButton->Button->OnClick.Subscribe(*this, &LootboxPopup::SkipAd);
}

void LootboxPopup::SetupLootBoxInfo(LootBox& box) {
    _item = box;
    ShowTexts(InCase(box.GetKind().Word, std::toupper) + " LOOT BOX", {}, Sprite::Named(box.GetKind().Art));
    _popupButtonsGroup->VideoButton->Describe("Skip " + box.GetRWTimeSkip());
    // The callback outlives the popup's stay on this box, so it compares before closing. If the
    // player has moved on from box A to box B, the end of A's timer leaves B's popup open.
    const auto closeIfShown = [this, shown = _item] {
        if (_item == shown)
            Close();
    };
    box.SubscribeOnComplete({*this, closeIfShown});
    box.State() == WaitActivityWrapState::InProgress ? ShowSkipButtons() : ShowOpenButton();
    OpenOn(box.Node());
}

void LootboxPopup::ShowOpenButton() const {
    _descriptionText->SetText(fmt::format("Open {} Loot Box", _item->GetKind().Word));
    BlockedPanel(false);
}

void LootboxPopup::ShowSkipButtons() {
    _descriptionText->SetText("Tap to get " + InCase(_item->GetKind().Word, std::tolower));
    BlockedPanel(true);
    // Fills in the time and the price at once. Update writes them only while the timer runs, so
    // OpenLootBox must start it before coming here.
    Update();
}

void LootboxPopup::Open(Action onOpen) {
    ItemPopup::Open(onOpen);
    if (_item)
        YebKitTrack::TrackEvent("rewarded_offer", AdPlaceIds::GetRewardedLootBoxPlaceByType(_item->Type()));
}

void LootboxPopup::Close(Action onClose) {
    _item = nullptr;
    ItemPopup::Close(onClose);
}

void LootboxPopup::Update() {
    if (!_item || _item->State() != WaitActivityWrapState::InProgress)
        return;
    _timerText->SetText(_item->GetTime());
    _popupButtonsGroup->HardButton->TextInButton->SetText(_item->GetPriceText());
}

void LootboxPopup::OpenLootBox() {
    if (!_item)
        return;
    _item->StartUnlockLootBox();
    _item->Track("open_loot_box");
    ShowSkipButtons();
}

void LootboxPopup::SkipHard() {
    // TryPayHard stands last because it takes the gems: with no box, or with a video pending,
    // nothing is charged.
    if (!_item || IsVideoPending() || !TryPayHard(_item->GetPrice(), CollectableInitiatorType::LootBox))
        return;
    _item->SkipTimer();
    Close();
}

void LootboxPopup::SkipAd() {
    if (!_item)
        return;
    // The callback holds the box itself and not _item, which is cleared if the popup closes during
    // the video. With 500 seconds left, a rewarded video leaves 380, and the price falls from 50
    // to 38.
    const auto onClosed = [box = _item](bool rewarded) {
        if (rewarded)
            box->RvSkipTimerTime();
    };
    WatchVideo(AdPlaceIds::GetRewardedLootBoxPlaceByType(_item->Type()), {_item, onClosed});
}

} // namespace game
