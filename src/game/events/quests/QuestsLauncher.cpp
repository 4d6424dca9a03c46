/*
 * Decides which quest runs, gives it an executor and moves on when that executor reports
 * completion. Init brings the saved progress and the configured quests into one order; Launch
 * starts the quest after the last completed one, and OnQuestComplete records the result and starts
 * the next. When the finite chain runs out, StartQuest falls back to the endless quests. Positions
 * travel as QuestNode, an index into AllQuests or _endlessChain, so neither list may be reordered
 * while a node is held. The base class holds this flow, and QuestsLauncher supplies the quests,
 * the endless position and the analytics.
 */
#include "game/events/quests/QuestsLauncher.h"

#include "engine/base/Numeric.h"
#include "game/common/hud/UIHolder.h"
#include "game/core/config/Params.h"
#include "game/core/logging/Logger.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/core/save/CoreProperties.h"
#include "game/events/quests/QuestExecutor.h"
#include "game/events/quests/QuestPanel.h"
#include "game/sdk/analytics/YebKitTrack.h"

namespace game {
namespace {

constexpr double TrackingSeconds = 20;
constexpr int UnknownBase = 10001;

} // namespace

void BaseQuestsLauncher::Init(CoreContainer& core, QuestsProperties& questsProperties) {
    _core = core;
    // Kept by address: progress is written straight into this object, so it has to outlive the
    // launcher.
    _questsProperties = &questsProperties;
    // Outside numbers: a negative count of endless quests reads as none.
    questsProperties.EndlessQuestIndex = std::max(0, questsProperties.EndlessQuestIndex);
    std::tie(_rawQuests, _questsByGuid) = GetQuests();
    for (const Quest& quest : _rawQuests)
        if (quest.Disabled)
            _disabledQuests.insert(quest.Guid);
    // The saved list has to be ordered before the quests, because OrderModelsSteps takes its last
    // entry as the furthest point the player has reached.
    questsProperties.CompletedQuests = OrderCompletedSteps(questsProperties.CompletedQuests);
    AllQuests = OrderModelsSteps(_rawQuests);
    _questPanel = core.GameManager->UIHolder->QuestPanel;
    _questPanel->Init(core);
    // Gives PreloadedCurrentLevel an answer before Launch: the last completed quest, or the first
    // of the chain when none is completed. StartQuest replaces it with the quest that runs.
    _preloadedNode = LastCompletedNode();
    if (!_preloadedNode && !AllQuests.empty())
        _preloadedNode = QuestNode{false, 0};
}

// Legacy entries first, then disabled ones, then the others in the chain's order.
std::vector<Guid> BaseQuestsLauncher::OrderCompletedSteps(const std::vector<Guid>& completed) {
    // Entries missing from the configuration are kept rather than dropped, and remembered in
    // _legacyQuests so that MarkQuestCompleted can step over them.
    std::vector<Guid> legacy, disabled, active;
    for (const Guid& guid : completed) {
        const auto known = _questsByGuid.find(guid);
        if (known == _questsByGuid.end()) {
            legacy.push_back(guid);
            _legacyQuests.insert(guid);
        } else {
            (known->second.Disabled ? disabled : active).push_back(guid);
        }
    }
    // The lookup cannot fail, since only guids found in the map reach this list. Being stable, the
    // sort keeps the saved order of quests with equal indices.
    std::ranges::stable_sort(active, {}, [this](const Guid& guid) { return _questsByGuid.at(guid).ModelIndex; });
    legacy.insert(legacy.end(), disabled.begin(), disabled.end());
    legacy.insert(legacy.end(), active.begin(), active.end());
    return legacy;
}

// A quest inserted behind the player's progress counts as done, unless it may be reordered.
std::vector<Quest> BaseQuestsLauncher::OrderModelsSteps(const std::vector<Quest>& quests) const {
    const std::vector<Guid>& completed = _questsProperties->CompletedQuests;
    int lastCompletedIndex = Quest::NoIndex;
    if (!completed.empty())
        if (const auto last = _questsByGuid.find(completed.back()); last != _questsByGuid.end())
            lastCompletedIndex = last->second.ModelIndex;
    std::vector<Quest> ordered;
    std::ranges::copy_if(quests, std::back_inserter(ordered), [](const Quest& quest) { return !quest.Disabled; });
    // Say quests 1 and 5 are completed and quest 3 is new. 3 lies below 5, so it counts as behind,
    // unless AllowReorder is set.
    const auto isBehind = [&](const Quest& quest) {
        return std::ranges::count(completed, quest.Guid) > 0 ||
               (quest.ModelIndex < lastCompletedIndex && !quest.AllowReorder);
    };
    // False sorts before true, so the quests behind come first. In the example above, with a quest
    // 6 to follow, the order is 1, 3, 5, 6 and the player goes on to 6; if 3 may be reordered, it
    // is 1, 5, 3, 6 and 3 comes next.
    std::ranges::stable_sort(ordered, {},
                             [&](const Quest& quest) { return std::pair(!isBehind(quest), quest.ModelIndex); });
    return ordered;
}

std::optional<QuestNode> BaseQuestsLauncher::NodeOf(const Guid& guid) const {
    // Searches the finite chain only, so the guid of an endless quest that is not also in that
    // chain gives no node.
    for (int position = static_cast<int>(AllQuests.size()) - 1; position >= 0; --position)
        if (AllQuests[static_cast<std::size_t>(position)].Guid == guid)
            return QuestNode{false, position};
    return std::nullopt;
}

std::optional<QuestNode> BaseQuestsLauncher::LastCompletedNode() const {
    const std::vector<Guid>& completed = _questsProperties->CompletedQuests;
    // Goes back past entries that have no place in the chain, such as legacy or disabled quests,
    // to the latest one that has.
    for (auto guid = completed.rbegin(); guid != completed.rend(); ++guid)
        if (const auto node = NodeOf(*guid))
            return node;
    return std::nullopt;
}

const Quest& BaseQuestsLauncher::QuestAt(const QuestNode& node) const {
    // The checked access throws for a position outside the list; a negative one turns into a huge
    // index and throws too.
    return (node.Endless ? _endlessChain : AllQuests).at(static_cast<std::size_t>(node.Position));
}

std::optional<QuestNode> BaseQuestsLauncher::Next(const QuestNode& node) const {
    const std::size_t count = (node.Endless ? _endlessChain : AllQuests).size();
    // The end of either list gives no node, which StartQuest takes as the signal to ask for the
    // current endless quest.
    if (static_cast<std::size_t>(node.Position) + 1 >= count)
        return std::nullopt;
    return QuestNode{node.Endless, node.Position + 1};
}

void BaseQuestsLauncher::Launch() {
    if (!_launch)
        return;
    const std::optional<QuestNode> last = LastCompletedNode();
    // With no completed quest to follow, the chain starts at its first position. The launch is
    // marked and announced below even if StartQuest finds nothing to run.
    if (last)
        StartQuest(Next(*last), true, false);
    else
        StartQuest(AllQuests.empty() ? std::nullopt : std::optional(QuestNode{false, 0}), true, false);
    _isLaunched = true;
    OnLaunched();
}

void BaseQuestsLauncher::OnLaunched() {
    // Stopped first, so that launching again leaves one tracking loop and not two.
    _tracking.Stop();
    _tracking = Start(*this, TrackRegularly());
    Launched.Raise();
}

Routine BaseQuestsLauncher::TrackRegularly() {
    for (;;) {
        co_await Seconds(TrackingSeconds);
        if (!BlockTrackQuestProgress())
            TrackQuestProgress();
    }
}

void BaseQuestsLauncher::TrackQuestProgress() const {
    try {
        AnalyticsQuestName();
    } catch (const std::exception& exception) {
        Logger::ExceptionOccured(exception, "QuestsLauncher", "TrackQuestProgress");
    }
}

// `asNew` starts the quest afresh whatever the save says: a quest that follows a completion has not begun yet, even
// when it is the same endless quest again.
void BaseQuestsLauncher::StartQuest(std::optional<QuestNode> node, bool onLaunch, bool asNew) {
    // Covers both a chain that has run out and a node into an empty list, which QuestAt could not
    // read.
    if (!node || (node->Endless ? _endlessChain.empty() : AllQuests.empty()))
        node = GetCurrentEndlessQuestOrEnd();
    if (!node)
        return;
    while (QuestAt(*node).Disabled) {
        Logger::Info(
            fmt::format("[QuestsLauncher]: passed disabled quest with guid {}", QuestAt(*node).Guid.ToString()));
        node = Next(*node);
        if (!node) {
            node = GetCurrentEndlessQuestOrEnd();
            if (!node)
                return;
            // No further test is needed: QuestsLauncher::Init leaves disabled quests out of the
            // endless chain.
            break;
        }
    }
    const Quest& quest = QuestAt(*node);
    // Made before any state changes, so when there is no executor the save and the current node
    // stay as they were.
    Owned<QuestExecutor> executor = FindExecutor(quest);
    if (!executor)
        return;
    // A saved text that cannot be parsed becomes a default Guid. When the quest matches the saved
    // guid and asNew is off, it is being resumed: no start event is sent, and the executor is told
    // that this is not the first launch.
    const Guid launched = Guid::Parse(_questsProperties->LaunchedQuest).value_or(Guid());
    const bool firstLaunch = asNew || quest.Guid != launched;
    if (firstLaunch) {
        _questsProperties->LaunchedQuest = quest.Guid.ToString();
        TrackQuestStart(quest);
    }
    // Node and executor are in place before Launch, because the completion callback compares the
    // finishing executor with _currentExecutor.
    _currentNode = _preloadedNode = node;
    _currentExecutor = std::move(executor);
    try {
        _currentExecutor->Launch(
            quest, *node, [this](QuestExecutor& done, QuestNode at) { OnQuestComplete(done, at); }, firstLaunch);
    } catch (const std::exception& exception) {
        Logger::Error(
            fmt::format("[BaseQuestLauncher]: error occured while launching quest; guid: {}", quest.Guid.ToString()));
        Logger::Exception(exception);
    }
    // A listener that throws a standard exception must not break the chain, so it is stopped here.
    // QuestStarted is raised even after a launch that threw and was logged above.
    try {
        QuestStarted.Raise(quest, onLaunch);
    } catch (const std::exception&) {
    }
}

// A quest that no executor counts is reported, and the chain stops there for this scene.
Owned<QuestExecutor> BaseQuestsLauncher::FindExecutor(const Quest& quest) const {
    if (quest.Type == QuestType::None) {
        Logger::Error(fmt::format("[QuestsLauncher]: cannot find quest executor: quest is None. Quest guid: {}",
                                  quest.Guid.ToString()));
        return nullptr;
    }
    const StatQuestExecutor::Kind* kind = StatQuestExecutor::KindFor(quest.Type);
    if (!kind) {
        Logger::Error(fmt::format("[QuestsLauncher]: could not find executor with quest id {}/{}. Quest guid: {}",
                                  EnumName(quest.Type), EnumName(quest.CustomQuestId), quest.Guid.ToString()));
        return nullptr;
    }
    Owned<QuestExecutor> executor = MakeOwned<StatQuestExecutor>(*kind);
    // Done before the executor is returned, so StartQuest can launch it straight away.
    executor->Init(*_core, *_questPanel, *_questsProperties);
    return executor;
}

void BaseQuestsLauncher::OnQuestComplete(QuestExecutor& executor, QuestNode node) {
    const Quest quest = QuestAt(node);
    // Endless quests only advance a counter and never enter the completed list. The counter stops
    // at its limit instead of wrapping to a negative number, which would make a negative position
    // in the chain.
    if (quest.Endless)
        _questsProperties->EndlessQuestIndex = SaturatingAdd(_questsProperties->EndlessQuestIndex, 1);
    else
        MarkQuestCompleted(quest);
    // The finished executor is still inside its own callback here. StartQuest below replaces
    // _currentExecutor, which would destroy it while it runs, so it is parked until the next
    // completion takes its place.
    if (&executor == _currentExecutor.get())
        _finishedExecutor = std::move(_currentExecutor);
    TrackQuestEnd(quest);
    try {
        QuestCompleted.Raise(quest);
    } catch (const std::exception&) {
    }
    StartQuest(Next(node), false, true);
}

void BaseQuestsLauncher::MarkQuestCompleted(const Quest& quest) {
    std::vector<Guid>& completed = _questsProperties->CompletedQuests;
    // Keeps the order that Init set up: with 1 and 5 saved, completing 3 puts it before 5. Legacy
    // and disabled entries are passed over, since they stand at the head whatever their index. If
    // nothing later is found, the quest goes to the end.
    const auto later = std::ranges::find_if(completed, [&](const Guid& guid) {
        if (_legacyQuests.contains(guid) || _disabledQuests.contains(guid))
            return false;
        const auto known = _questsByGuid.find(guid);
        return known != _questsByGuid.end() && known->second.ModelIndex > quest.ModelIndex;
    });
    completed.insert(later, quest.Guid);
}

void BaseQuestsLauncher::SkipCurrentQuest() {
    if (!_currentExecutor) {
        Logger::Error("[QuestsLauncher]: could not skip quest: current executor is null");
        return;
    }
    _currentExecutor->ForceComplete();
}

void BaseQuestsLauncher::ResumeQuest() {
    try {
        // A halted quest goes through StartQuest again with asNew off, so it is not treated as new
        // if the save still names it. Otherwise the executor is kept and only its panel comes
        // back.
        if (_haltedQuest)
            StartQuest(_haltedQuest, false, false);
        else if (_currentExecutor)
            _currentExecutor->ResumeQuestPanel();
    } catch (const std::exception& exception) {
        Logger::Error(exception.what());
    }
}

Ref<QuestExecutor> BaseQuestsLauncher::CurrentExecutor() const {
    return _currentExecutor.get();
}

const Quest* BaseQuestsLauncher::CurrentQuest() const {
    // Points into the chain's own list. After a completion with nothing to follow, the node stays
    // on the finished quest although there is no current executor.
    return _currentNode ? &QuestAt(*_currentNode) : nullptr;
}

int BaseQuestsLauncher::CurrentQuestIndex() const {
    return CurrentQuest() ? CurrentQuest()->ModelIndex : Quest::NoIndex;
}

int BaseQuestsLauncher::CurrentLevel() const {
    return CurrentQuest() ? QuestIndex(*CurrentQuest()) : Quest::NoIndex;
}

int BaseQuestsLauncher::PreloadedCurrentLevel() const {
    return _preloadedNode ? QuestIndex(QuestAt(*_preloadedNode)) : Quest::NoIndex;
}

const std::vector<Guid>& BaseQuestsLauncher::CompletedQuests() const {
    return _questsProperties->CompletedQuests;
}

int BaseQuestsLauncher::GetCompletedFiniteQuestsCount() const {
    // Disabled quests still count, as they are in the map; legacy entries do not.
    return static_cast<int>(
        std::ranges::count_if(CompletedQuests(), [this](const Guid& guid) { return _questsByGuid.contains(guid); }));
}

// The game's chain.

std::pair<std::vector<Quest>, QuestExtensions::QuestsByGuid> QuestsLauncher::GetQuests() const {
    return {_questsSetup->Quests, _questsSetup->QuestsByGuid};
}

void QuestsLauncher::Init(CoreContainer& core, QuestsProperties& questsProperties) {
    // Set before the base Init, which calls GetQuests and reads the setup through this pointer.
    _questsSetup = &core.ConfigParams().QuestsSetup;
    _allEndlessQuests = &_questsSetup->EndlessQuests;
    BaseQuestsLauncher::Init(core, questsProperties);
    // Emptied first, so a repeated Init does not list the endless quests twice.
    _endlessChain.clear();
    std::ranges::copy_if(*_allEndlessQuests, std::back_inserter(_endlessChain),
                         [](const Quest& quest) { return !quest.Disabled; });
}

std::optional<QuestNode> QuestsLauncher::GetCurrentEndlessQuestOrEnd() const {
    if (_endlessChain.empty())
        return std::nullopt;
    // The counter only grows, and the remainder turns it into a place in the chain: with 3 quests,
    // a counter of 7 gives position 1. Init has raised negative counts to 0, so the position is
    // never negative.
    return QuestNode{true, _questsProperties->EndlessQuestIndex % static_cast<int>(_endlessChain.size())};
}

int QuestsLauncher::QuestIndex(const Quest& quest) const {
    if (!quest.Endless)
        return quest.ModelIndex;
    const std::vector<Guid>& completed = _questsProperties->CompletedQuests;
    const std::optional<QuestNode> last = completed.empty() ? std::nullopt : NodeOf(completed.back());
    // Endless quests continue the numbering of the finite ones: after a last completed quest with
    // index 40, a counter of 2 gives 41 + 2 = 43. The fixed base is used when the last saved entry
    // is not in the chain or nothing is saved.
    const int base = last ? AllQuests[static_cast<std::size_t>(last->Position)].ModelIndex + 1 : UnknownBase;
    return SaturatingAdd(_questsProperties->EndlessQuestIndex, base);
}

std::optional<std::string> QuestsLauncher::AnalyticsQuestName() const {
    const Quest* quest = CurrentQuest();
    if (!quest)
        return std::nullopt;
    // The index is padded to three digits, so 7 becomes "007"; longer numbers are kept whole.
    return fmt::format("{:03}_{}", QuestIndex(*quest), QuestExtensions::AsVisualString(*quest));
}

void QuestsLauncher::TrackQuestStart(const Quest& quest) const {
    Logger::Info(fmt::format("[QuestsLauncher]: launching quest with guid {};", quest.Guid.ToString()));
    YebKitTrack::TrackEvent("quest_started", QuestIndex(quest), QuestExtensions::AsVisualString(quest), "");
}

void QuestsLauncher::TrackQuestEnd(const Quest& quest) const {
    Logger::Verbose("[QuestsLauncher]: completed quest " + QuestExtensions::AsVisualString(quest));
    YebKitTrack::TrackEvent("quest_completed", QuestIndex(quest), QuestExtensions::AsVisualString(quest), "");
}

int QuestsLauncher::GetExperienceRewardForCurrentQuest() const {
    const Quest* quest = CurrentQuest();
    if (!quest)
        return 0;
    if (quest->Endless)
        return _questsSetup->EndlessQuestCompleteExperienceReward;
    // A finite quest is paid by the range its index falls in, and an index outside them all earns
    // 0.
    const std::optional<QuestsRangedData> ranged = GetRangedData(quest->ModelIndex, _questsSetup->QuestsRangedData);
    return ranged ? ranged->CompleteExperienceReward : 0;
}

std::optional<QuestsRangedData> QuestsLauncher::GetRangedData(int questIndex,
                                                              const std::vector<QuestsRangedData>& data) {
    // Where ranges overlap, the first in the configured order wins.
    const auto found = std::ranges::find_if(
        data, [questIndex](const QuestsRangedData& each) { return IsInRange(each.Range, questIndex); });
    return found == data.end() ? std::nullopt : std::optional(*found);
}

bool QuestsLauncher::IsInRange(const QuestsRange& range, int value) {
    // The lower bound belongs to the range and the upper one does not: from 10 to 20 covers 10 to
    // 19, so adjoining ranges can share a bound. An absent bound leaves that side open.
    return (!range.IndexFrom || value >= *range.IndexFrom) && (!range.IndexTo || value < *range.IndexTo);
}

} // namespace game
