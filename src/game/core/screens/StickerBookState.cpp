/*
 * Opens a sticker book for one visit and puts the HUD back afterwards. Entry starts a routine that
 * awaits the book from the subclass's GetOrCreateBook and then opens it; a failure is logged and
 * sends the player back to the last board. _book stays null until the await succeeds, and exit
 * uses that to tell whether there is a book to close. IsEventBook picks how the quest panel and
 * the other buttons are treated.
 */
#include "game/core/screens/StickerBookState.h"

#include "engine/base/Screen.h"
#include "engine/ui/Layout.h"
#include "game/board/hud/GamePanel.h"
#include "game/board/levels/LevelSceneParametres.h"
#include "game/board/menu/MenuPanelUI.h"
#include "game/common/hud/LoadingController.h"
#include "game/common/hud/UIHolder.h"
#include "game/common/kit/Theme.h"
#include "game/common/tutorial/TutorialGameFinger.h"
#include "game/common/windows/PopupManager.h"
#include "game/core/logging/Logger.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/core/screens/GameStateMachine.h"
#include "game/events/quests/QuestPanel.h"
#include "game/events/quests/QuestsLauncher.h"
#include "game/events/scene/SceneEventViews.h"
#include "game/sdk/analytics/YebKitTrack.h"
#include "game/sdk/placements/InterstitialsController.h"
#include "game/stickerbook/book/StickerBookContainerBase.h"

namespace game {

void BookScreen::OnStateEnter() {
    EnterLocation();
    Start(*this, OpenWhenReady());
}

Routine BookScreen::OpenWhenReady() {
    const auto pending = GetOrCreateBook();
    try {
        _book = co_await pending;
        // This also covers Open. If that throws, _book is already set, so OnStateExit takes its
        // full path and closes the book.
        Open();
    } catch (const std::exception& failure) {
        Logger::ExceptionOccuredBy(failure, *this, "opening the sticker book");
        Context.BackToGame({.BackToEventScene = Machine.LastBoardWasEvent});
    }
    Hud().LoadingController->PlayFadeOut();
}

void BookScreen::Open() {
    _book->Node().SetActive(true);
    Hud().TutorialGameFinger->StopTutorialAnimation(true);

    YebKitTrack::TrackEvent("open_sticker_book", _levelSceneParametres->Level->LevelName);
    Core.InterstitialsController->ShowStickerBook();
    // Room is kept for the quest panel just while stickers are being stuck with quests launched;
    // otherwise the book is given 0.
    const bool questShown = Context.QuestsLauncher->IsLaunched() && _stateType == BookStateType::StickingStickers;
    _book->KeepPictureBelow(questShown ? BelowQuestRoom() : 0);
    // The menu's closing shows the board's buttons again, so it comes first, and the book hides them.
    Hud().MenuPanel->Close();
    _book->OpenStickerBook(_stateType, _levelSceneParametres);
    Hud().GamePanel->Node().SetActive(false);
    if (!IsEventBook() && _stateType == BookStateType::ShowCompletePicture)
        Hud().SetActiveOtherButtons(false);
    // The events' book shows the panel open, in a place of its own; the other book folds it into a button.
    if (_book->QuestPlace)
        IsEventBook() ? Hud().MoveQuestPanelTo(*_book->QuestPlace) : Hud().MoveQuestButtonTo(*_book->QuestPlace);
    if (Context.QuestsLauncher->IsLaunched())
        Hud().QuestPanel->SetActiveQuest(_stateType == BookStateType::StickingStickers);
    Hud().QuestPanel->RefreshAutoHideState();
}

float BookScreen::BelowQuestRoom() const {
    if (!_book->QuestRoom)
        return 0;
    RectTransform& room = RectOf(*_book->QuestRoom);
    // The layout is rebuilt first so that the rectangle read below is current. Screen y grows
    // upwards, so height minus the lower edge is the distance from the top: a height of 1920 and a
    // lower edge at 1500 give 420, plus the gap.
    RebuildLayout(room);
    return Screen::Height() - room.ScreenRect().Min.y + Theme::SmallGap;
}

void BookScreen::OnStateExit() {
    ExitLocation();
    // The visit ended before a book arrived, so there is nothing to close and just the curtain to
    // lift.
    if (!_book)
        return Hud().LoadingController->PlayFadeOut();
    // The regular book moved the quest button instead of the panel, so it has no panel to return.
    if (IsEventBook() && _book->QuestPlace)
        Hud().MoveQuestPanelTo(*Hud().QuestPlace);
    _book->Exit();
    if (IsEventBook())
        Hud().PopupManager->StickingBattlePassPanel->Close();
    _book->CloseStickerBook();
    if (!IsEventBook())
        Hud().SetActiveOtherButtons(true);
    if (Context.QuestsLauncher->IsLaunched())
        Hud().QuestPanel->SetActiveQuest(true);
}

Future<Ref<StickerBookContainerBase>> StickerBookState::GetOrCreateBook() {
    return Context.GetOrCreateStickerBook();
}

Future<Ref<StickerBookContainerBase>> StickerBookEventState::GetOrCreateBook() {
    return Context.GetOrCreateEventStickerBook();
}

} // namespace game
