#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/Template.h"
#include "game/board/items/FieldObject.h"
#include "game/board/items/ItemIds.h"
#include "game/core/timers/WaitActivityWrap.h"

namespace engine {
class ClipPlayer;
} // namespace engine

namespace game {

class BaseStickerVisual;
class RadialFill;

/// A chest that is unlocked by a timer, and then throws out a resource sticker for each tap until it is empty.
class LootBox final : public Component,
                      public ILogic,
                      public IClickable,
                      public IBounceFeedback,
                      public IBreakStoneInteraction {
public:
    /// What tells one type of box from another.
    struct Kind {
        ItemType Box;
        ItemType Pays;
        const char* Word;
        /// Its sprite; with "-ready" added, that of an unlocked one.
        const char* Art;
    };
    static std::span<const Kind> Kinds();

    explicit LootBox(const Kind& kind) : _kind(kind) {}

    /// Without an id it is a new box. A restored one that has nothing left to give removes itself.
    void Init(CoreContainer& core, std::optional<game::LootBoxId> lootBoxId);
    const Kind& GetKind() const { return _kind; }
    ItemType Type() const { return _kind.Box; }
    WaitActivityWrapState State() const { return _lootBoxTimer->GetCurrentState(); }
    void SubscribeOnComplete(Action callback) const;
    void Track(const std::string& eventName) const;

    void StartUnlockLootBox();
    void RvSkipTimerTime() const;
    void SkipTimer() const;
    /// Gems, at least 1.
    int GetPrice() const;
    std::string GetPriceText() const { return std::to_string(GetPrice()); }
    std::string GetTime() const;
    std::string GetRWTimeSkip() const;
    /// Draws the step of a reward.
    static int GetRandomLevel();

    void OnClick() override;
    void PlayBounceFeedback(float deltaPositionMagnitude) override;
    void BreakStoneInteraction(Vec3 position) override;
    game::CollectableInitiatorId CollectableInitiatorId() const override { return CollectableInitiatorType::LootBox; }
    void LateUpdate() override;

    game::LootBoxId LootBoxId;
    Ref<game::FieldObject> FieldObject;

private:
    friend void LayOut(LootBox& box, const Template<BaseStickerVisual>& view);

    void ShowState() const;
    void UnlockCompleted();
    void ThrowOutReward();
    void Discard() const;

    const Kind& _kind;
    Ref<BaseStickerVisual> _stickerVisual;
    Ref<RadialFill> _fillTimer;
    Ref<SceneNode> _timerView;
    Ref<ClipPlayer> _visualAnimation;
    Ref<CoreContainer> _coreContainer;
    Owned<WaitActivityWrap> _lootBoxTimer;
    /// What it held when it was set up.
    int _totalRewards = 0;
};

} // namespace game
