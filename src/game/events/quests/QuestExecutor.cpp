/*
 * Runs the quests that are judged by one number: an entry of a static table says what to read,
 * which event to follow and how to word and draw the quest. Init comes first, since Launch uses
 * the core, panel and saved properties it stores. Launch copies the quest, subscribes, fixes the
 * starting value and shows the panel. A change then goes through OnChanged, which refreshes the
 * panel and compares the count with the target. Once that is reached, OnComplete drops the
 * subscriptions and hides the panel, whose callback hands the node back.
 */
#include "game/events/quests/QuestExecutor.h"

#include "engine/base/Numeric.h"

#include "game/board/levels/LevelsProvider.h"
#include "game/common/icons/IconAssetsService.h"
#include "game/core/logging/Logger.h"
#include "game/core/resources/ItemResourceManager.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/core/save/QuestsProperties.h"
#include "game/core/stats/StatsService.h"
#include "game/events/quests/QuestPanel.h"
#include "game/farm/FarmResourceTypeHelper.h"

namespace game {
namespace {

StatsService& Stats(const CoreContainer& core) {
    return *core.GameManager->StatsService;
}

ItemResource& Resource(const CoreContainer& core, ItemResourceType type) {
    return (*core.GameManager->ItemResourceManager)[type];
}

} // namespace

void QuestExecutor::Init(CoreContainer& core, QuestPanel& questPanel, IRunningQuestsProperties&) {
    _core = core;
    _questPanel = questPanel;
}

// Reads Title and the virtual icon and data, so Launch must have set the quest and title before.
// Called after a pause, it shows the present count.
void QuestExecutor::ResumeQuestPanel() {
    _questPanel->Show(Title, QuestIcon(), GetQuestPanelData(), {*this, [this] { OnShowedUi(); }},
                      {*this, [this] { OnQuestPanelClicked(); }});
}

// Passes no callback, so no completion is reported. The subscriptions stay, and counting goes on
// while the panel is hidden.
void QuestExecutor::PauseQuestPanel() const {
    _questPanel->Hide({}, true);
}

/// What sets one kind apart.
struct StatQuestExecutor::Kind {
    QuestType Type;
    std::string_view Name;
    // Gives the running total, not the progress; CurrentValue takes the start off where the kind
    // is not absolute.
    std::function<std::int64_t(const CoreContainer&, const Quest&)> Source;
    /// Calls back on every change that may concern the quest, for as long as the owner lives.
    std::function<void(const CoreContainer&, const Quest&, Owner, Action)> Listen;
    /// Counts the source itself, not its growth since the start, and may be done before anything changes.
    bool Absolute;
    std::function<std::string(const Quest&)> DefaultTitle;
    std::function<Sprite(const IconAssetsService&, const Quest&)> Icon;
};

namespace {

using Kind = StatQuestExecutor::Kind;

// The event reports other actions too, hence the filter. The reported amount is ignored, because
// OnChanged reads the total again.
auto OnAction(UserAction action) {
    return [action](const CoreContainer& core, const Quest&, Owner owner, Action changed) {
        Stats(core).OnActionUpdated.Subscribe(owner, [action, changed](UserAction done, std::int64_t) {
            if (done == action)
                changed();
        });
    };
}

auto ActionStat(UserAction action) {
    return [action](const CoreContainer& core, const Quest&) { return Stats(core).GetValueForStat(action); };
}

auto ActionIcon(UserAction action) {
    return [action](const IconAssetsService& icons, const Quest&) { return icons.GetUserActionSprite(action); };
}

// The lambda keeps a view of the format, not a copy, so the text must outlive the table; the
// string literals passed here do. For a value of 5, "Use Hook {} times" becomes "Use Hook 5
// times".
auto Titled(std::string_view format) {
    return [format](const Quest& quest) { return fmt::format(fmt::runtime(format), quest.Value); };
}

void OnVisualCount(const CoreContainer& core, ItemResourceType type, Owner owner, Action changed) {
    Resource(core, type).OnVisualCountChanged.Subscribe(owner, [changed](int) { changed(); });
}

// An empty crop stands for any plant, as PlantAny needs.
void OnPlanted(const CoreContainer& core, std::optional<ItemResourceType> crop, Owner owner, Action changed) {
    Stats(core).OnPlantPlanted.Subscribe(owner, [crop, changed](ItemResourceType planted, std::int64_t) {
        if (!crop || planted == *crop)
            changed();
    });
}

// Entries are filled by position, so their order must follow the fields of Kind. Executors hold a
// reference to their entry, which lives as long as the program. With Absolute false a quest counts
// growth: UseHook for 5, started at a total of 12, is done at 17.
const Kind Kinds[] = {
    {QuestType::MergeStickers, "MergeQuestExecutor", ActionStat(UserAction::MergeSticker),
     OnAction(UserAction::MergeSticker), false, Titled("Merge stickers {} times"),
     ActionIcon(UserAction::MergeSticker)},
    {QuestType::CollectResource, "CollectResourceQuestExecutor",
     [](const CoreContainer& core, const Quest& quest) {
         return std::int64_t{Resource(core, quest.ItemResourceType).VisualCount()};
     },
     [](const CoreContainer& core, const Quest& quest, Owner owner, Action changed) {
         OnVisualCount(core, quest.ItemResourceType, owner, changed);
     },
     false, [](const Quest& quest) { return fmt::format("Collect {} {}", quest.ItemResourceType, quest.Value); },
     [](const IconAssetsService& icons, const Quest& quest) { return icons.GetSpriteByType(quest.ItemResourceType); }},
    {QuestType::CompleteLevel,
     "CompleteLevelQuestExecutor",
     [](const CoreContainer& core, const Quest&) {
         // The empty Listen below means that no event reports a finished level. The count is
         // judged once, at the end of Launch; a launch that resumes the quest then sees the levels
         // completed since the saved start.
         return std::int64_t{core.GameManager->LevelsProvider->CompletedAllLevelsCount()};
     },
     {},
     false,
     Titled("Complete {} levels"),
     ActionIcon(UserAction::CompleteLevel)},
    {QuestType::Plant, "PlantQuestExecutor",
     [](const CoreContainer& core, const Quest& quest) { return Stats(core).GetPlantedStat(quest.ItemResourceType); },
     [](const CoreContainer& core, const Quest& quest, Owner owner, Action changed) {
         OnPlanted(core, quest.ItemResourceType, owner, changed);
     },
     false,
     [](const Quest& quest) {
         return fmt::format("Plant {} {} times", FarmResourceTypeHelper::AsString(quest.ItemResourceType), quest.Value);
     },
     [](const IconAssetsService& icons, const Quest& quest) {
         return icons.GetSpriteByType(FarmResourceTypeHelper::ToPlant(quest.ItemResourceType), 0);
     }},
    {QuestType::PlantAny, "PlantAnyQuestExecutor",
     [](const CoreContainer& core, const Quest&) { return Stats(core).GetAllPlantedStat(); },
     [](const CoreContainer& core, const Quest&, Owner owner, Action changed) {
         OnPlanted(core, std::nullopt, owner, changed);
     },
     false, Titled("Plant any plant {} times"), ActionIcon(UserAction::PlantAny)},
    {QuestType::UseHook, "UseHookQuestExecutor", ActionStat(UserAction::UseHook), OnAction(UserAction::UseHook), false,
     Titled("Use Hook {} times"), ActionIcon(UserAction::UseHook)},
    {QuestType::UseWateringCan, "UseWateringCanQuestExecutor", ActionStat(UserAction::UseWateringCan),
     OnAction(UserAction::UseWateringCan), false, Titled("Use Watering Can {} times"),
     ActionIcon(UserAction::UseWateringCan)},
    {QuestType::MergeAnyPlant, "MergeAnyPlantQuestExecutor", ActionStat(UserAction::MergePlant),
     OnAction(UserAction::MergePlant), false, Titled("Merge plants {} times"), ActionIcon(UserAction::MergePlant)},
    {QuestType::ReachPlantLevel, "ReachPlantLevelQuestExecutor",
     [](const CoreContainer& core, const Quest& quest) {
         return Stats(core).GetMaxLevelPlantStat(quest.FarmResourceType);
     },
     [](const CoreContainer& core, const Quest& quest, Owner owner, Action changed) {
         // The handler captures the plant type by value, so it does not hang on the quest
         // reference passed here.
         Stats(core).OnMaxPlantLevelUpdated.Subscribe(
             owner, [plant = quest.FarmResourceType, changed](FarmResourceType type, int) {
                 if (type == plant)
                     changed();
             });
     },
     true,
     [](const Quest& quest) {
         return fmt::format("Upgrade {} to {} level", FarmResourceTypeHelper::AsString(quest.FarmResourceType),
                            quest.Value);
     },
     [](const IconAssetsService& icons, const Quest& quest) {
         // The index is one below the level, so level 5 takes 4; a value of 0 or less is held at
         // 0.
         return icons.GetSpriteByType(quest.FarmResourceType,
                                      static_cast<int>(std::max<std::int64_t>(quest.Value - 1, 0)));
     }},
    {QuestType::SellResource, "SellResourceQuestExecutor",
     [](const CoreContainer& core, const Quest& quest) {
         return Stats(core).GetResourceSoldCount(quest.ItemResourceType);
     },
     [](const CoreContainer& core, const Quest& quest, Owner owner, Action changed) {
         Stats(core).OnResourceSold.Subscribe(
             owner, [sold = quest.ItemResourceType, changed](ItemResourceType type, std::int64_t) {
                 if (type == sold)
                     changed();
             });
     },
     false,
     [](const Quest& quest) {
         return fmt::format("Sell {} {} times", FarmResourceTypeHelper::AsString(quest.ItemResourceType), quest.Value);
     },
     [](const IconAssetsService& icons, const Quest& quest) { return icons.GetSpriteByType(quest.ItemResourceType); }},
    {QuestType::StickSticker, "StickingQuestExecutor", ActionStat(UserAction::StickSticker),
     OnAction(UserAction::StickSticker), false, Titled("Stick {} stickers in a sticker book"),
     ActionIcon(UserAction::StickSticker)},
    {QuestType::CompleteOrder, "CompleteOrderQuestExecutor", ActionStat(UserAction::CompleteOrder),
     OnAction(UserAction::CompleteOrder), false, Titled("Complete {} orders"), ActionIcon(UserAction::CompleteOrder)},
    {QuestType::ReachFarmLevel, "ReachFarmLevelQuestExecutor",
     [](const CoreContainer& core, const Quest&) {
         // Reads FarmLevel whatever the quest's own ItemResourceType says, which is why ClearState
         // unsubscribes from FarmLevel as well.
         return std::int64_t{Resource(core, ItemResourceType::FarmLevel).VisualCount()};
     },
     [](const CoreContainer& core, const Quest&, Owner owner, Action changed) {
         OnVisualCount(core, ItemResourceType::FarmLevel, owner, changed);
     },
     true, Titled("Reach {} farm level"), ActionIcon(UserAction::UpgradeFarmLevel)},
};

} // namespace

// Looks at nothing but the type. KindFor relies on this, because its probe has default values in
// the other fields.
bool StatQuestExecutor::Match(const Kind& kind, const Quest& quest) {
    return quest.Type == kind.Type;
}

// The kinds are tried in the order of the table.
const StatQuestExecutor::Kind* StatQuestExecutor::KindFor(QuestType type) {
    const Quest probe{.Type = type};
    const auto found = std::ranges::find_if(Kinds, [&](const Kind& kind) { return Match(kind, probe); });
    return found == std::end(Kinds) ? nullptr : &*found;
}

std::string_view StatQuestExecutor::NameOf(const Kind& kind) {
    return kind.Name;
}

// Keeps a pointer, because Launch writes the start value into the caller's properties and
// CurrentValue reads it back. They must outlive that use.
void StatQuestExecutor::Init(CoreContainer& core, QuestPanel& questPanel, IRunningQuestsProperties& questProperties) {
    QuestExecutor::Init(core, questPanel, questProperties);
    _storageQuestsProperties = &questProperties;
}

void StatQuestExecutor::Launch(const Quest& quest, QuestNode node, Completion onComplete, bool firstLaunch) {
    _quest = quest;
    _node = node;
    _onCompleteAction = std::move(onComplete);
    if (_kind.Listen)
        _kind.Listen(*_core, _quest, *this, {*this, [this] { OnChanged(); }});
    // A resumed quest leaves the saved start alone, so earlier progress counts. With a start of 12
    // and a total of 15 after a restart, the quest stands at 3.
    if (firstLaunch)
        _storageQuestsProperties->StartRelativeValue = _kind.Absolute ? 0 : SourceValue();
    const auto& custom = _quest.CustomProperties;
    Title = custom && custom->QuestName ? *custom->QuestName : _kind.DefaultTitle(_quest);
    // The panel must be up before the check that follows: that check may complete the quest and
    // hide the panel, and a later Show would wipe the pending completion.
    ResumeQuestPanel();
    // What nothing reports, and what may be reached already, is judged at once.
    if (!_kind.Listen || _kind.Absolute)
        OnChanged();
}

std::int64_t StatQuestExecutor::SourceValue() const {
    return _kind.Source(*_core, _quest);
}

std::int64_t StatQuestExecutor::CurrentValue() const {
    if (_kind.Absolute)
        return SourceValue();
    // The start comes from the save, so the difference saturates.
    const std::int64_t start =
        std::max(_storageQuestsProperties->StartRelativeValue, -std::numeric_limits<std::int64_t>::max());
    // The lowest 64-bit value has no positive counterpart, so the line above raises it by one to
    // make the negation valid.
    return SaturatingAdd(SourceValue(), -start);
}

// The panel gets the new count first, so that it shows the final figure when a completion hides
// it.
void StatQuestExecutor::OnChanged() {
    _questPanel->UpdateData(GetQuestPanelData());
    if (!_completed && CheckComplete())
        OnComplete();
}

// A check that fails completes the quest, which keeps the chain going.
bool StatQuestExecutor::CheckComplete() const {
    try {
        return CurrentValue() >= _quest.Value;
    } catch (const std::exception& exception) {
        Logger::Error("[SellItemQuestExecutor]: Exception occured while checking complete quest:\t_currentQuest == "
                      "null: False\t");
        Logger::Exception(exception);
        return true;
    }
}

// The flag is set and the events are dropped before the panel is asked to hide, because Hide may
// run its callback at once when no clip plays. The callback passes on this executor, which has to
// live until then.
void StatQuestExecutor::OnComplete() {
    _completed = true;
    ClearState();
    _questPanel->Hide({*this, [this] { _onCompleteAction(*this, _node); }}, false);
}

// Skips the count but takes the same way out as a normal completion, rewards and callback
// included.
void StatQuestExecutor::ForceComplete() {
    if (!_completed)
        OnComplete();
}

// Drops whatever the kinds in the table may have subscribed to, so it needs no record of what
// Listen did.
void StatQuestExecutor::ClearState() {
    StatsService& stats = Stats(*_core);
    stats.OnActionUpdated.Unsubscribe(*this);
    stats.OnPlantPlanted.Unsubscribe(*this);
    stats.OnMaxPlantLevelUpdated.Unsubscribe(*this);
    stats.OnResourceSold.Unsubscribe(*this);
    // Kinds that count no resource may leave the quest's item type at its default, which the
    // manager need not hold, so the key is checked before the lookup.
    for (const ItemResourceType type : {_quest.ItemResourceType, ItemResourceType::FarmLevel})
        if ((*_core->GameManager->ItemResourceManager).ContainsKey(type))
            Resource(*_core, type).OnVisualCountChanged.Unsubscribe(*this);
}

// Floats hold whole numbers exactly up to 16,777,216, and larger counts may be rounded. This
// concerns the display alone, as CheckComplete compares the integers.
QuestPanelData StatQuestExecutor::GetQuestPanelData() const {
    const auto& custom = _quest.CustomProperties;
    return {static_cast<float>(CurrentValue()),
            static_cast<float>(_quest.Value),
            _quest.Rewards,
            nullptr,
            custom ? custom->ShowPanelFinger : std::nullopt,
            0};
}

Sprite StatQuestExecutor::QuestIcon() const {
    return _kind.Icon(*_core->GameManager->IconAssetsService, _quest);
}

} // namespace game
