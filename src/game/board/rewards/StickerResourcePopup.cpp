/*
 * Describes a resource sticker that was tapped and pays it out on the free button.
 * SetupCollectibleInfo stores the sticker and its worth, announces the selection and opens the
 * popup; FreeCollect then uses the same two fields. The amount is read once, at setup, so the text
 * and the payout agree.
 */
#include "game/board/rewards/StickerResourcePopup.h"

#include "engine/ui/Control.h"
#include "engine/ui/Label.h"
#include "game/board/items/ClickablePickable.h"
#include "game/board/items/ItemTypeHelper.h"
#include "game/common/hud/UIHolder.h"
#include "game/core/payout/ItemVisualSpawner.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/sdk/analytics/YebKitTrack.h"

namespace game {
namespace {

struct Wording {
    StickerType Type;
    const char* Name;
    const char* Unit;
};

// Searched by sticker type, so each type should appear once. A type without a row gets "NONE" for
// both texts, but can still be collected.
constexpr Wording Wordings[] = {
    {StickerType::Energy, "ENERGY", "units of energy"},
    {StickerType::Hard, "COINS", "coins"},
    {StickerType::PowerBooster, "BOOSTER", "boosters"},
    {StickerType::AutoMergeBooster, "BOOSTER", "boosters"},
    {StickerType::SkipTimeBooster, "BOOSTER", "boosters"},
    {StickerType::Water, "Water", "water"},
    {StickerType::Soft, "Money", "money"},
};

} // namespace

void StickerResourcePopup::Init(CoreContainer& core, StickerSelectorController& selectorController) {
    InitItemPopup(core, selectorController);
    BlockedPanel(false);
    _popupButtonsGroup->FreeButton->TextInButton->SetText("Collect");
    _popupButtonsGroup->FreeButton->Button->OnClick.Subscribe(*this, &StickerResourcePopup::FreeCollect);
}

void StickerResourcePopup::SetupCollectibleInfo(FieldObject& fieldObject) {
    // An object of another kind leaves _item null, which also drops the sticker shown before, so
    // that a later FreeCollect cannot pay for it.
    _item = fieldObject.LogicAs<ClickablePickable>();
    if (!_item)
        return;
    _score = _item->GetRewardCount();
    Describe(*_item);
    OnStickerSelected.Raise(*_item);
    OpenOn(fieldObject.Node());
}

void StickerResourcePopup::Describe(const ClickablePickable& sticker) const {
    const Sprite icon = sticker.Visual().GetLastSDFSpritePair();
    const auto wording = std::ranges::find(Wordings, sticker.Id().StickerType, &Wording::Type);
    if (wording == std::end(Wordings))
        return ShowTexts("NONE", "NONE", icon);
    // Levels count from 0 and are shown from 1. With 5 sprites, level 2 reads "3 LVL" and mentions
    // merging, while level 4 is the top one and does not.
    const bool canGrow = sticker.GetCurrentLevel() < sticker.Visual().CountStickerSprites() - 1;
    ShowTexts(fmt::format("{} ({} LVL)", wording->Name, sticker.GetCurrentLevel() + 1),
              fmt::format("TAP to collect {} {} {}!", _score, wording->Unit, canGrow ? "or MERGE for more" : ""), icon);
}

void StickerResourcePopup::FreeCollect() {
    // This popup does not override Close, so _item and _score are still there for the payout
    // below.
    Close();
    if (!_item)
        return;
    // The type and the position are read before StartRewardSticker, which takes the sticker over
    // from here.
    const ItemType type = _item->FieldObject->ItemType;
    ItemVisualSpawner& spawner = *_core->GameManager->UIHolder->ItemVisualSpawner;
    spawner.CreateItemsVisual(ItemTypeHelper::ToItemResourceType(type), _score,
                              spawner.WorldToScreenPoint(_item->Position()), _item->CollectableInitiatorId());
    YebKitTrack::TrackEvent("use_item", fmt::format("{}", type));
    _item->StartRewardSticker();
    _popupButtonsGroup->FreeButton->TutorialFinger->SetActive(false);
}

} // namespace game
