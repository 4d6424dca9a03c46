/*
 * Creates bubbles from three sources, the save, a merge and a drop, which all look up a rule and
 * end in InstantiateBubble. Only the merge path is held back by chance and cooldown. Paying out is
 * left to the content itself, released at the bubble's position.
 */
#include "game/board/bubbles/BubbleManager.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "game/board/bubbles/Bubble.h"
#include "game/board/items/ItemManager.h"
#include "game/board/items/ItemTypeHelper.h"
#include "game/board/items/Sticker.h"
#include "game/core/config/Params.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/core/save/CoreProperties.h"
#include "game/sdk/YebKit.h"
#include "game/sdk/analytics/YebKitTrack.h"
#include "game/sdk/placements/AdPlaceIds.h"

namespace game {

void BubbleManager::Init(CoreContainer& core) {
    _coreContainer = core;
    for (const auto& [id, position] : ItemManager::Restored(*this, core.Save().GameField.BubblesInField, "bubbles")) {
        const BubbleConfigData* rule = RuleFor(id.ContentType, id.StickerId.StickerSpriteIndex);
        // A saved bubble is not brought back if its rule is gone from the config or its content
        // can no longer be released.
        if (rule && HeldContent{id.ContentType, id.StickerId}.CanRelease(core))
            InstantiateBubble(id, *rule, core.GameManager->ItemManager->Trusted(position));
    }
}

const BubbleConfigData* BubbleManager::RuleFor(ItemType type, int step) const {
    return type == ItemType::None ? nullptr : _coreContainer->ConfigParams().BubblesSetup.GetConfigByType(type, step);
}

Ref<Bubble> BubbleManager::SpawnBubbleRegularSticker(const StickerId& mergedStickerId, int step) {
    const ItemType type = ItemTypeHelper::ToItemType(mergedStickerId.StickerType);
    const BubbleConfigData* rule = RuleFor(type, step);
    // With EnableChances off only the roll is skipped. With ChanceToSpawn at 0.25, a roll of 0.3
    // gives no bubble and 0.2 goes on to the cooldown. A rule seen for the first time gets an end
    // time of 0 from the map, so it is not held back.
    if (!rule || !rule->AllowOnMerge || (EnableChances && Chance().Value() > rule->ChanceToSpawn) ||
        Time::Now() < _lastBubbleTimers[rule])
        return nullptr;
    // Steps that lead to the same rule share this cooldown. A spawn at 100 with a ReloadTime of 30
    // blocks the rule until 130.
    _lastBubbleTimers[rule] = Time::Now() + rule->ReloadTime;
    if (YebKit::gameConfig().enable_bubble_rv == 1)
        YebKitTrack::TrackEvent("rewarded_pre_offer", AdPlaceIds::GetRewardedBubblePlaceByType(type));
    return InstantiateBubble({type, mergedStickerId, rule->AliveTime}, *rule,
                             _coreContainer->GameManager->ItemManager->FreePosition());
}

Ref<Bubble> BubbleManager::SpawnBubble(ItemType itemType, int step) {
    const BubbleConfigData* rule = RuleFor(itemType, step);
    // AllowOnMerge, chance and cooldown are not asked here, and a drop does not start a cooldown
    // either.
    if (!rule)
        return nullptr;
    return InstantiateBubble({itemType, HeldContent::Of(itemType, step).Id, rule->AliveTime}, *rule,
                             _coreContainer->GameManager->ItemManager->FreePosition());
}

Bubble& BubbleManager::InstantiateBubble(const BubbleId& id, const BubbleConfigData& rule,
                                         const PositionProperties& position) const {
    Bubble& bubble = (id.ContentType == ItemType::RegularSticker ? BigBubble : DefaultBubble).Instantiate();
    bubble.FieldObject->SetPositionProperties(position);
    _coreContainer->GameManager->ItemManager->FieldObjectHolder->Hold(bubble.FieldObject);
    bubble.Init(*_coreContainer, id, rule);
    // Needs the id that Init has just stored, so it cannot move above it.
    bubble.LinkView();
    return bubble;
}

void BubbleManager::RewardBubble(const Bubble& bubble) const {
    bubble.Content().Release(*_coreContainer, bubble.Position());
}

void BubbleManager::RemoveAllBubbles(const Sticker& sticker) const {
    for (const Ref<Bubble>& bubble : _coreContainer->GameManager->ItemManager->FieldObjectHolder->GetAllBubbles())
        if (bubble->ContentType() == ItemType::RegularSticker &&
            sticker.SerializedStickerId().EqualsBySticker(bubble->Id().StickerId))
            bubble->DestroyBubble();
}

} // namespace game
