/*
 * Runs an event that counts merges on the board and drops a sticker of its own level when the
 * count runs out. Init() finds the level and brings up the button, OnMerge() does the counting,
 * and a press on the button leads to Open(), which shows the sticker book once the chapter is
 * merged. The button keeps a reference to its controller and asks it for the text to display.
 */
#include "game/events/map/MapEventController.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"
#include "game/board/items/ItemManager.h"
#include "game/board/levels/LevelSceneParametres.h"
#include "game/board/levels/LevelWrap.h"
#include "game/board/levels/LevelsProvider.h"
#include "game/common/kit/Kit.h"
#include "game/core/config/EventsSetup.h"
#include "game/core/logging/Logger.h"
#include "game/core/roots/CoreContainer.h"
#include "game/core/roots/GameManager.h"
#include "game/core/save/EventsProperties.h"

namespace game {
namespace {

constexpr int EventStickerStep = 2;

} // namespace

void MapEventController::Init(CoreContainer& core, const EventConfig& eventConfig, Owned<StringActivityWrap> activity,
                              EventProperty& eventProperty) {
    _core = core;
    _gameManager = core.GameManager;
    _eventConfig = &eventConfig;
    CurrentActivity = std::move(activity);
    _eventProperty = &eventProperty;
    // Built here when the launch began a new run, whose level nothing has asked for yet.
    const Ref<LevelWrap> wrap =
        _gameManager->LevelsProvider->GetSpecialLevelWrap(LevelToPlay(core.Save(), eventConfig, eventProperty));
    _level = wrap ? wrap->SceneParameters.get() : nullptr;
    // Without a level the button is hidden and _initialized stays false, so GetText() gives an
    // empty string instead of reading the level.
    if (!_level) {
        Logger::ErrorBy(*this, "The event's level cannot be built, so the event stays off");
        return DisableEvent();
    }
    EventButton->Node().SetActive(true);
    // The button's Init() ends up hiding it, because it calls Close() first. Open() therefore has
    // to follow.
    EventButton->Init(*this);
    EventButton->Open();
    _initialized = true;
    _mergeCounter = eventConfig.MergesPerStickerDrop;
}

// The merge that finds the counter at zero makes the drop. With a setting of 3, three merges take
// it down to 0, and the fourth drops a sticker and sets it back to 3.
void MapEventController::OnMerge() {
    if (_mergeCounter > 0) {
        --_mergeCounter;
        return;
    }
    _gameManager->ItemManager->SpawnStickerAndRecalc(_level->Id(), false, false, EventName::MapEvent, EventStickerStep,
                                                     ItemResourceType::Energy);
    _mergeCounter = _eventConfig->MergesPerStickerDrop;
}

void MapEventController::ResetMergeCounter() {
    _mergeCounter = _eventConfig->MergesPerStickerDrop;
}

std::string MapEventController::GetText() const {
    return _initialized ? ChapterProgressText(*_level) : std::string();
}

// The last index counts from zero, hence the added one: with a last index of 9 the book opens at
// exactly 10 completed stickers. At any other count the press does nothing.
void MapEventController::Open() {
    if (_level->CompletedStickersCount() == _level->EventChapterController().GetCurrentChapterLastIndex() + 1)
        _gameManager->OpenStickerBookEvent(_level, BookStateType::StickingStickers);
}

Vec3 MapEventController::GetCompleteStickerPosition() const {
    return _core->Camera->ScreenToWorld(Vec3(ScreenPointOf(EventButton->Node()), 0));
}

void MapEventController::DisableEvent() {
    EventButton->Node().SetActive(false);
}

// This counts the stickers placed in the picture, which is a different number from the completed
// ones that Open() compares. It is 0 when there is no level.
int MapEventController::GetCompletedStickersCount() const {
    return _level ? static_cast<int>(_level->StickerInPicture.size()) : 0;
}

void OverlayEventButton::Init(BaseEventController& controller) {
    _controller = controller;
    Close();
    _button->OnClick.Subscribe(*this, [this] { _controller->Open(); });
    if (controller.CurrentActivity) {
        // Dropping an earlier subscription first keeps it at one when Init() runs again with the
        // same activity.
        controller.CurrentActivity->OnComplete.Unsubscribe(*this);
        controller.CurrentActivity->OnComplete.Subscribe(*this, &OverlayEventButton::Close);
    }
}

void OverlayEventButton::Open() {
    _isShowed = true;
    Node().SetActive(true);
}

void OverlayEventButton::Close() {
    _isShowed = false;
    Node().SetActive(false);
}

void OverlayEventButton::Update() {
    // Once the event is no longer in progress the label keeps its last text.
    if (_controller && _controller->InProgress())
        _timerText->SetText(_controller->GetText());
}

void LayOut(OverlayEventButton& button, Ui ui) {
    using namespace kit;
    ui.Become(Stack(SideButton(button._button, "icons/levels", Tag(button._timerText)).Name("Map event"))
                  .Size(Theme::SideButtonSize));
}

} // namespace game
