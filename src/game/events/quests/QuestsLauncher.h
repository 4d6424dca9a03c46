#pragma once

#include <optional>
#include <set>

#include "engine/async/Routine.h"
#include "engine/base/Signal.h"
#include "game/common/UiForward.h"
#include "game/events/quests/Quest.h"
#include "game/events/quests/QuestExtensions.h"

namespace game {

class QuestExecutor;
class QuestPanel;
struct QuestsProperties;
struct QuestsSetup;

/// A place in the quest chain: in the finite chain, or in the endless one.
struct QuestNode {
    bool Endless = false;
    int Position = 0;
};

/// Runs the quest chain: it orders the configured quests against what the save has completed, gives the current one to
/// an executor of its kind, and starts the next one when that reports its end. Past the finite chain the endless
/// quests follow in turn for ever.
class BaseQuestsLauncher : public Component {
public:
    virtual bool AllowDevSkips() const { return false; }
    virtual std::pair<std::vector<Quest>, QuestExtensions::QuestsByGuid> GetQuests() const = 0;
    virtual void Init(CoreContainer& core, QuestsProperties& questsProperties);
    virtual void OnLaunched();
    virtual bool BlockTrackQuestProgress() const { return false; }
    virtual std::optional<std::string> AnalyticsQuestName() const = 0;
    virtual void TrackQuestStart(const Quest& quest) const = 0;
    virtual void TrackQuestEnd(const Quest& quest) const = 0;
    /// The endless node to run now; none at the end of everything.
    virtual std::optional<QuestNode> GetCurrentEndlessQuestOrEnd() const = 0;
    /// The index that analytics know the quest by.
    virtual int QuestIndex(const Quest& quest) const = 0;

    /// Starts the chain where the save left it. A quest that cannot be run is logged, and none runs.
    void Launch();
    /// Force-completes the running quest.
    void SkipCurrentQuest();
    void ResumeQuest();
    void StopTrackQuestProgress() { _tracking.Stop(); }

    bool IsLaunched() const { return _isLaunched; }
    Ref<QuestExecutor> CurrentExecutor() const;
    /// None before the first start.
    const Quest* CurrentQuest() const;
    int CurrentQuestIndex() const;
    int CurrentLevel() const;
    int PreloadedCurrentLevel() const;
    int QuestsCount() const { return static_cast<int>(AllQuests.size()) - 1; }
    const std::vector<Guid>& CompletedQuests() const;
    int GetCompletedFiniteQuestsCount() const;

    /// The finite chain in the order in which it is played.
    std::vector<Quest> AllQuests;

    Signal<const Quest&, bool> QuestStarted;
    Signal<const Quest&> QuestCompleted;
    Signal<> Launched;

protected:
    const Quest& QuestAt(const QuestNode& node) const;
    std::optional<QuestNode> Next(const QuestNode& node) const;
    std::optional<QuestNode> NodeOf(const Guid& guid) const;

    Ref<CoreContainer> _core;
    QuestsProperties* _questsProperties = nullptr;
    std::vector<Quest> _endlessChain;

private:
    std::vector<Guid> OrderCompletedSteps(const std::vector<Guid>& completed);
    std::vector<Quest> OrderModelsSteps(const std::vector<Quest>& quests) const;
    void StartQuest(std::optional<QuestNode> node, bool onLaunch, bool asNew);
    Owned<QuestExecutor> FindExecutor(const Quest& quest) const;
    void OnQuestComplete(QuestExecutor& executor, QuestNode node);
    void MarkQuestCompleted(const Quest& quest);
    std::optional<QuestNode> LastCompletedNode() const;
    void TrackQuestProgress() const;
    Routine TrackRegularly();

    bool _launch = true;
    std::vector<Quest> _rawQuests;
    QuestExtensions::QuestsByGuid _questsByGuid;
    std::set<Guid> _legacyQuests;
    std::set<Guid> _disabledQuests;
    std::optional<QuestNode> _currentNode;
    std::optional<QuestNode> _preloadedNode;
    /// Nothing halts a quest yet, so it stays empty.
    std::optional<QuestNode> _haltedQuest;
    Owned<QuestExecutor> _currentExecutor;
    /// Kept until the frame ends, since it reports its end from inside itself.
    Owned<QuestExecutor> _finishedExecutor;
    bool _isLaunched = false;
    RoutineHandle _tracking;
    Ref<QuestPanel> _questPanel;
};

/// The game's chain, over the configuration's quest section.
class QuestsLauncher final : public BaseQuestsLauncher {
public:
    bool AllowDevSkips() const override { return true; }
    std::pair<std::vector<Quest>, QuestExtensions::QuestsByGuid> GetQuests() const override;
    void Init(CoreContainer& core, QuestsProperties& questsProperties) override;
    std::optional<std::string> AnalyticsQuestName() const override;
    void TrackQuestStart(const Quest& quest) const override;
    void TrackQuestEnd(const Quest& quest) const override;
    std::optional<QuestNode> GetCurrentEndlessQuestOrEnd() const override;
    int QuestIndex(const Quest& quest) const override;

    /// Experience that the current quest would grant; nothing grants it.
    int GetExperienceRewardForCurrentQuest() const;
    static std::optional<QuestsRangedData> GetRangedData(int questIndex, const std::vector<QuestsRangedData>& data);
    static bool IsInRange(const QuestsRange& range, int value);

private:
    const QuestsSetup* _questsSetup = nullptr;
    const std::vector<Quest>* _allEndlessQuests = nullptr;
};

} // namespace game
