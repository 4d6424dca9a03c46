#pragma once

#include <vector>

#include "game/common/UiForward.h"
#include "game/core/config/BookStickingSetup.h"

namespace game {

class BookBoosterButtonView;
class BookBoosterEffectHandler;
class BookBoosterInfoPopup;
class BookBoosterPopupView;
struct BookBoosterState;
class ItemResource;
class StickingPanelUI;

/// Runs the book's boosters: introduces each once, sells them, and uses one at a time.
class StickingHintController final : public Component {
public:
    /// Makes the controller with its effects on `panel`, its buttons along `shelf`, and its popups.
    static StickingHintController& Build(Ui panel, Ui shelf, Ui popups);

    void Init(CoreContainer& core, StickingPanelUI& stickingPanelUI);
    void OnPanelOpened();
    void DisableTutorForHintButton() const;
    /// A booster that is in use is not given back.
    void Exit();

private:
    enum class PopupMode { None, Unlock, Purchase };

    /// A configured booster with all that the scene has for it.
    struct Booster {
        const BookBoosterSetup* Setup;
        Ref<BookBoosterButtonView> View;
        Ref<BookBoosterEffectHandler> Handler;
        Ref<BookBoosterPopupView> PurchasePopup;
        Ref<BookBoosterInfoPopup> InfoPopup;
    };

    /// Logs the first kind of part that the scene lacks.
    bool HasSceneParts() const;
    void Gather(const BookBoosterSetup& setup);
    BookBoosterState& GetState(BookBoosterId id) const;
    ItemResource* Held(const Booster& booster) const;
    int GetBoosterCount(const Booster& booster) const;
    bool CanBeUnlocked(const Booster& booster) const;
    int& HintTutorial() const;
    void RefreshViews() const;

    void TryShowNextUnlockPopup();
    void HandleInfoPopupClosed(const Booster& booster);
    void PurchaseBooster(const Booster& booster);
    void ClosePopup();
    void AddBooster(const Booster& booster, int amount) const;

    void HandleBoosterClicked(const Booster& booster);
    void StartUsingBooster(const Booster& booster);
    Routine Use(Ref<BookBoosterEffectHandler> handler);

    std::vector<Ref<BookBoosterButtonView>> _boosterViews;
    std::vector<Ref<BookBoosterEffectHandler>> _boosterHandlers;
    std::vector<Ref<BookBoosterPopupView>> _purchasePopups;
    std::vector<Ref<BookBoosterInfoPopup>> _infoPopups;

    Ref<CoreContainer> _core;
    BookBoosterContext _context{};
    std::vector<Booster> _boosters;
    PopupMode _popupMode = PopupMode::None;
    Ref<BookBoosterEffectHandler> _activeBooster;
    RoutineHandle _useRoutine;
};

} // namespace game
