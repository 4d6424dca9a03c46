#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "game/sdk/rii/CustomizableComponent.h"

namespace game {

/// Lays out one Rii view from its remote record. The record makes nothing: it finds the view's rows and blocks by
/// their element paths, "Name[index]", and changes their look, order and visibility; then the blocks are bound to the
/// reward and to the button handler.
class RiiDynamicLayoutBuilder final : public Component {
public:
    /// Covers the view.
    Ref<Button> clickArea;
    /// Holds the rows, and may carry a column layout.
    Ref<RectTransform> contentRoot;
    Ref<Image> contentBackground;

    RectTransform* ContentRoot() const { return contentRoot ? &*contentRoot : nullptr; }

    /// Replaces whatever the click area called.
    void SetClickAreaCallback(Action callback);
    /// Throws what a block throws.
    void Build(const RCRiiUiCustomizationDTO& layout, const std::optional<RCRiiRewardItemDTO>& reward,
               CustomizableAdButton::Handler buttonHandler);
    void Build(const RCRiiUiCustomizationDTO& layout, PKRiiRewardType rewardType,
               CustomizableAdButton::Handler buttonHandler);
    void BindDefaults(const std::optional<RCRiiRewardItemDTO>& reward, CustomizableAdButton::Handler buttonHandler);
    void BindDefaults(PKRiiRewardType rewardType, CustomizableAdButton::Handler buttonHandler);

    /// "Name[index]" for each level from `reference` down to `node`; none when it is not below `reference`.
    static std::optional<std::string> ElementPath(const SceneNode& reference, const SceneNode& node);

private:
    void ApplyContainer(const RCRiiUiCustomizationDTO& layout);
    void ApplyRow(SceneNode& row, const RCRiiRowConfigDTO& record);
    static void Prepare(CustomizableComponent& block, const RCRiiBlockConfigDTO& common,
                        const RCRiiBlockConfigDTO& record, const std::optional<RCRiiRewardItemDTO>& reward,
                        const CustomizableAdButton::Handler& handler);
    static void Bind(CustomizableComponent& block, const std::optional<RCRiiRewardItemDTO>& reward,
                     const CustomizableAdButton::Handler& handler);
};

} // namespace game
