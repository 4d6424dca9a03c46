/*
 * Applies a layout record to a view that already exists, then connects its blocks to a reward and
 * a button handler. Build works from the outside in: the container, then the rows that the record
 * names, then the blocks of those rows. BindDefaults then visits the blocks at any depth, so those
 * that no record names still get the reward and the handler. Both start from contentRoot and do
 * nothing while it is empty. The layout is rebuilt last, when sizes, order and visibility have
 * settled.
 */
#include "game/sdk/rii/RiiDynamicLayoutBuilder.h"

#include "engine/ui/Layout.h"
#include "game/sdk/rii/RiiCustomizationUtils.h"

namespace game {

using namespace RiiCustomizationUtils;

namespace {

/// A sibling index from outside, kept among the siblings that there are.
int ClampedIndex(const SceneNode& node, int index) {
    const SceneNode* parent = node.Parent();
    // Without a parent the result is 0. Among four siblings the last index is 3, so 9 becomes 3
    // and -2 becomes 0.
    const int last = parent ? parent->ChildCount() - 1 : 0;
    return std::clamp(index, 0, std::max(last, 0));
}

void MoveTo(SceneNode& node, const std::optional<int>& position) {
    if (position)
        node.SetSiblingIndex(ClampedIndex(node, *position));
}

// When the records have switched off the layouts and no fitter is enabled, Build skips the
// rebuild.
bool HasLayoutWork(const SceneNode& root) {
    for (const Ref<Layout>& layout : root.FindAllInChildren<Layout>())
        if (layout->IsEnabled())
            return true;
    for (const Ref<SizeFitter>& fitter : root.FindAllInChildren<SizeFitter>())
        if (fitter->IsEnabled())
            return true;
    return false;
}

} // namespace

std::optional<std::string> RiiDynamicLayoutBuilder::ElementPath(const SceneNode& reference, const SceneNode& node) {
    std::string path;
    // Climbs from the node to the reference and puts each level in front of the path so far, so
    // the outermost name comes first. The node itself as reference gives an empty path, not none.
    for (const SceneNode* at = &node; at != &reference; at = at->Parent()) {
        // Climbing past the top of the tree means that the reference was never an ancestor.
        if (!at)
            return std::nullopt;
        path = fmt::format("{}[{}]", at->Name(), at->SiblingIndex()) + (path.empty() ? "" : "/" + path);
    }
    return path;
}

void RiiDynamicLayoutBuilder::SetClickAreaCallback(Action callback) {
    if (!clickArea)
        return;
    // Clearing comes first, or a second call would make one tap run both callbacks. An empty
    // callback stops here and leaves no subscriber.
    clickArea->OnClick.Clear();
    if (callback)
        clickArea->OnClick.Subscribe(*this, [callback] { callback(); });
}

void RiiDynamicLayoutBuilder::Build(const RCRiiUiCustomizationDTO& layout, PKRiiRewardType rewardType,
                                    CustomizableAdButton::Handler buttonHandler) {
    // Only the type is filled in. The reward counts as present even for the type Empty, unlike
    // passing no reward to the other overload.
    Build(layout, RCRiiRewardItemDTO{.Type = static_cast<int>(rewardType)}, std::move(buttonHandler));
}

void RiiDynamicLayoutBuilder::BindDefaults(PKRiiRewardType rewardType, CustomizableAdButton::Handler buttonHandler) {
    BindDefaults(RCRiiRewardItemDTO{.Type = static_cast<int>(rewardType)}, std::move(buttonHandler));
}

void RiiDynamicLayoutBuilder::Build(const RCRiiUiCustomizationDTO& layout,
                                    const std::optional<RCRiiRewardItemDTO>& reward,
                                    CustomizableAdButton::Handler buttonHandler) {
    if (!contentRoot)
        return;
    ApplyContainer(layout);
    SceneNode& content = contentRoot->Node();
    for (const RCRiiRowConfigDTO& row : layout.GetRows()) {
        SceneNode* found = nullptr;
        // Only direct children are compared, so a row's id has a single level, such as
        // "Reward[1]". The index is part of the match, and an id that fits nothing is skipped
        // without an error.
        for (SceneNode& child : content.Children())
            if (row.id && !row.id->empty() && child.Find<RectTransform>() && ElementPath(content, child) == row.id) {
                found = &child;
                break;
            }
        if (!found)
            continue;
        ApplyRow(*found, row);

        std::vector<const RCRiiBlockConfigDTO*> blocks;
        for (const RCRiiBlockConfigDTO& block : row.blocks)
            blocks.push_back(&block);
        // Blocks without a position go last, in record order: 2, none, 0 is handled as 0, 2, none.
        // When the positions run from 0 without gaps, each move takes a sibling from behind those
        // already placed, so they stay put.
        std::ranges::stable_sort(blocks, [](const RCRiiBlockConfigDTO* a, const RCRiiBlockConfigDTO* b) {
            return a->position.value_or(std::numeric_limits<int>::max()) <
                   b->position.value_or(std::numeric_limits<int>::max());
        });
        for (const RCRiiBlockConfigDTO* block : blocks) {
            CustomizableComponent* matched = nullptr;
            // The id is relative to the row and names its direct child, while the component may
            // sit deeper inside that child.
            for (SceneNode& child : found->Children())
                if (CustomizableComponent* component = child.FindInChildren<CustomizableComponent>();
                    component && block->id && !block->id->empty() && ElementPath(*found, child) == block->id) {
                    matched = component;
                    break;
                }
            if (!matched)
                continue;
            MoveTo(matched->Node(), block->position);
            Prepare(*matched, layout.common, *block, reward, buttonHandler);
        }
    }
    BindDefaults(reward, buttonHandler);
    if (HasLayoutWork(content))
        RebuildLayout(content);
}

void RiiDynamicLayoutBuilder::ApplyContainer(const RCRiiUiCustomizationDTO& layout) {
    ApplyTransform(&*contentRoot, layout.transform);
    if (layout.background && contentBackground) {
        if (layout.background->color.Value)
            contentBackground->SetColor(*layout.background->color.Value);
        // With false here, a picture that fails to load leaves the current one in place.
        ApplyImage(*this, &*contentBackground, layout.background->image, false);
    }
    if (LineLayout* column = contentRoot->Node().Find<LineLayout>()) {
        if (layout.layout_enabled)
            column->SetEnabled(*layout.layout_enabled);
        if (layout.spacing.vertical)
            column->Spacing = *layout.spacing.vertical;
        // A name that ParseAlignment does not know leaves the alignment that the view was built
        // with.
        if (const std::optional<Vec2> alignment = ParseAlignment(layout.align))
            column->Alignment = *alignment;
    }
}

void RiiDynamicLayoutBuilder::ApplyRow(SceneNode& row, const RCRiiRowConfigDTO& record) {
    ApplyEnabled(&row, record.is_enabled);
    // The line layout fits its children to its own size, so the two switches of sizing them have nothing to change.
    if (LineLayout* line = row.Find<LineLayout>()) {
        if (record.layout_enabled)
            line->SetEnabled(*record.layout_enabled);
        if (record.spacing.horizontal)
            line->Spacing = *record.spacing.horizontal;
        if (record.padding)
            line->Padding = record.padding->ToRectOffset(line->Padding);
        if (const std::optional<Vec2> alignment = ParseAlignment(record.align))
            line->Alignment = *alignment;
    }
    // The LayoutElement is added only when a height is given, so other rows keep their natural
    // height.
    if (record.height)
        row.FindOrAdd<LayoutElement>().Preferred.y = *record.height;
    ApplyTransform(row.Find<RectTransform>(), record.transform);
    MoveTo(row, record.position);
}

void RiiDynamicLayoutBuilder::Prepare(CustomizableComponent& block, const RCRiiBlockConfigDTO& common,
                                      const RCRiiBlockConfigDTO& record,
                                      const std::optional<RCRiiRewardItemDTO>& reward,
                                      const CustomizableAdButton::Handler& handler) {
    // The shared record goes first and the block's own second, so a value given in both ends as
    // the block's own. Only blocks matched by a record come through here, so the shared look does
    // not reach the rest.
    block.ApplyCommon(common);
    block.ApplyInternal(common);
    block.ApplyCommon(record);
    block.ApplyInternal(record);
    Bind(block, reward, handler);
}

void RiiDynamicLayoutBuilder::Bind(CustomizableComponent& block, const std::optional<RCRiiRewardItemDTO>& reward,
                                   const CustomizableAdButton::Handler& handler) {
    // Kinds without a case here, such as plain texts and timers, take nothing from the reward. A
    // missing reward reaches an icon as the type Empty, while buttons and texts receive the absent
    // value itself.
    if (auto* button = dynamic_cast<CustomizableAdButton*>(&block)) {
        button->SetCallback(handler);
        button->SetReward(reward);
    } else if (auto* icon = dynamic_cast<CustomizableRewardIcon*>(&block)) {
        icon->SetRewardType(reward ? reward->RewardType() : PKRiiRewardType::Empty);
    } else if (auto* text = dynamic_cast<CustomizableRewardText*>(&block)) {
        text->SetReward(reward);
    }
}

void RiiDynamicLayoutBuilder::BindDefaults(const std::optional<RCRiiRewardItemDTO>& reward,
                                           CustomizableAdButton::Handler buttonHandler) {
    if (!contentRoot)
        return;
    // Blocks that Prepare has bound are bound again with the same values. This also works without
    // Build, for a view that keeps its shipped look.
    for (const Ref<CustomizableComponent>& block : contentRoot->Node().FindAllInChildren<CustomizableComponent>())
        Bind(*block, reward, buttonHandler);
}

} // namespace game
