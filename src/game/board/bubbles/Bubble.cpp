/*
 * Gives an expiring item its bubble rule, its price and its way out. Init must run before
 * LinkView, which reads the id stored there. A click only opens the popup; the popup calls
 * UnlockBubble, which pays through BubbleManager and then destroys the bubble.
 */
#include "game/board/bubbles/Bubble.h"

#include "game/board/bubbles/BlockedBubblePopup.h"
#include "game/board/bubbles/BubbleManager.h"
#include "game/board/visuals/BaseStickerVisual.h"
#include "game/board/visuals/CustomSpriteRenderer.h"
#include "game/board/visuals/ShadowOffsetCompensator.h"
#include "game/common/Haptic.h"
#include "game/common/hud/UIHolder.h"
#include "game/common/windows/ItemsPopupManager.h"
#include "game/core/config/Params.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/sdk/analytics/YebKitTrack.h"

namespace game {

void Bubble::Init(CoreContainer& core, const BubbleId& bubbleId, const BubbleConfigData& rule) {
    _id = bubbleId;
    BubbleConfig = &rule;
    // The id carries the time: the rule's AliveTime for a new bubble, the saved value for a
    // restored one.
    StartCountdown(core, _id.TimeLeft);
    _shadow->Node().SetActive(core.ConfigParams().GeneralSettingsSetup.EnableShadow);
    _shadow->Init(*_lock);
}

Sprite Bubble::ContentSprite() const {
    // Searches under the node that LinkView fills, and gives an empty sprite if no sticker visual
    // is there.
    const auto* view = _viewParrent->FindInChildren<BaseStickerVisual>();
    return view ? view->MainRenderer->Renderer().GetSprite() : Sprite();
}

int Bubble::GetPriceLevel() const {
    return BubbleConfig->Price;
}

void Bubble::OnClick() {
    _coreContainer->GameManager->UIHolder->ItemsPopupManager->BlockedBubblePopup->SetupBlockedBubble(*this,
                                                                                                     _selectorSize);
    Haptic::LightTenderImpact();
}

void Bubble::UnlockBubble() {
    YebKitTrack::TrackEvent("unlock_bubble", fmt::format("{}", ContentType()));
    // Paid before DestroyBubble, since the reward reads the bubble's content and position.
    _coreContainer->GameManager->BubbleManager->RewardBubble(*this);
    PlayDestroyLockParticle();
    DestroyBubble();
}

} // namespace game
