#pragma once

#include <map>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "game/common/UiForward.h"
#include "game/core/resources/ItemResourceType.h"

namespace game {

class FarmController;
class FarmOrder;
class ItemResource;
class ItemResourceManager;
class TutorialFinger;

/// A crop that an order asks for, with how many are held.
class FarmOrderConditionItemView final : public Component {
public:
    void SetCompletedMark(bool complete);

    Ref<Label> Count;
    Ref<Image> Icon;
    Ref<SceneNode> CompletePanel;
    Ref<SceneNode> CompleteMark;
};

/// Something that an order pays.
class FarmOrderRewardItemView final : public Component {
public:
    void UpdateCount(int count);
    void Refresh();

    Ref<Label> Count;
    Ref<Image> Icon;
};

/// An order's card: the crops with held over asked, the rewards, and the button that hands it in.
class FarmOrderView final : public Component {
public:
    void Init(FarmOrder& order, FarmController& farm);
    void UpdateInfo(ItemResource& resource);
    void UpdateCondition(ItemResourceType type, int count);
    void TryComplete();
    void Complete();
    /// Screen points.
    Vec2 GetSpawnDropPosition(ItemResourceType type) const;
    Vec2 GetSpawnDropCompletePosition() const;
    void SetTutorial(bool state);
    void DisableIconImage();
    void UpdateRewardItems();
    void OnEnable() override;

    // Set by the scene.
    Ref<Image> IconImage;
    std::vector<Sprite> IconSprites;
    Ref<SceneNode> ConditionParent;
    Template<FarmOrderConditionItemView> ConditionItemPrefab;
    Ref<SceneNode> RewardParent;
    Template<FarmOrderRewardItemView> RewardItemPrefab;
    Ref<Button> OrderButton;
    Ref<TutorialFinger> Finger;
    Ref<SceneNode> CompleteBackground;

private:
    Routine RebuildRewardRow();

    std::map<ItemResourceType, Ref<FarmOrderConditionItemView>> _conditions;
    std::vector<Ref<FarmOrderRewardItemView>> _rewardItems;
    Ref<FarmOrder> _order;
    Ref<FarmController> _farm;
    Ref<ItemResourceManager> _resources;
};

void LayOut(FarmOrderView& view, Ui ui);

/// The row of order cards.
class FarmOrdersUI final : public Component {
public:
    void Init(CoreContainer& core);
    FarmOrderView& CreateNewView();

    Template<FarmOrderView> FarmOrderPrefab;
    Ref<SceneNode> OrdersParent;

private:
    bool _isDisableIcons = false;
};

} // namespace game
