#pragma once

#include <functional>
#include <optional>

#include "engine/base/Callback.h"
#include "engine/render/Sprite.h"
#include "game/common/UiForward.h"
#include "game/events/quests/QuestPanelData.h"
#include "game/events/quests/QuestsLauncher.h"

namespace game {

struct IRunningQuestsProperties;
class QuestPanel;

/// Counts one running quest: it shows it in the panel, follows what its kind counts, and when the target is reached
/// hides the panel with the completion, at whose end it reports to the launcher. One is made for each start.
class QuestExecutor : public Object {
public:
    using Completion = std::function<void(QuestExecutor&, QuestNode)>;

    virtual ~QuestExecutor() = default;

    virtual bool HasQuest() const { return true; }
    virtual void Init(CoreContainer& core, QuestPanel& questPanel, IRunningQuestsProperties& questProperties);
    /// A quest that is not `firstLaunch` goes on from the saved start.
    virtual void Launch(const Quest& quest, QuestNode node, Completion onComplete, bool firstLaunch) = 0;
    virtual Sprite QuestIcon() const { return {}; }
    virtual void OnShowedUi() {}
    virtual void OnQuestPanelClicked() {}
    virtual QuestPanelData GetQuestPanelData() const = 0;
    /// Completes at once, unless done already.
    virtual void ForceComplete() = 0;
    virtual void ClearState() = 0;

    void ResumeQuestPanel();
    void PauseQuestPanel() const;
    void PrepareDestroy() { ClearState(); }

    std::string Title;

protected:
    Ref<CoreContainer> _core;
    Ref<QuestPanel> _questPanel;
};

/// The thirteen kinds, which differ only in what they count, where its changes come from and how they are shown.
class StatQuestExecutor final : public QuestExecutor {
public:
    struct Kind;

    explicit StatQuestExecutor(const Kind& kind) : _kind(kind) {}

    /// The kind that counts quests of that type; null for None, Custom and unknown types.
    static const Kind* KindFor(QuestType type);
    /// Whether the kind counts the quest.
    static bool Match(const Kind& kind, const Quest& quest);
    static std::string_view NameOf(const Kind& kind);

    void Init(CoreContainer& core, QuestPanel& questPanel, IRunningQuestsProperties& questProperties) override;
    void Launch(const Quest& quest, QuestNode node, Completion onComplete, bool firstLaunch) override;
    Sprite QuestIcon() const override;
    QuestPanelData GetQuestPanelData() const override;
    void ForceComplete() override;
    void ClearState() override;

    std::int64_t CurrentValue() const;

private:
    std::int64_t SourceValue() const;
    void OnChanged();
    bool CheckComplete() const;
    void OnComplete();

    const Kind& _kind;
    Quest _quest;
    QuestNode _node;
    Completion _onCompleteAction;
    IRunningQuestsProperties* _storageQuestsProperties = nullptr;
    Owner _listening;
    bool _completed = false;
};

} // namespace game
