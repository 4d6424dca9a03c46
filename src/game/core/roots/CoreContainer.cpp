/*
 * Brings the game scene up in two steps and then keeps its progress saved. OnCreate fetches the
 * context that holds the save, parameters and logger, and OnStart initialises the managers that
 * depend on them. Pause, focus and quit notifications lead to SaveApplication, which lets
 * listeners update the document before it is written. The started flag gates both that save and
 * the stored play time.
 */
#include "game/core/roots/CoreContainer.h"

#include <set>

#include "engine/base/Global.h"
#include "engine/base/Time.h"
#include "engine/platform/Device.h"
#include "engine/storage/Preferences.h"
#include "game/board/effects/ParticlesHolder.h"
#include "game/board/input/ClickGameHandler.h"
#include "game/board/input/DragGameHandler.h"
#include "game/common/notices/DropNotice.h"
#include "game/core/config/Params.h"
#include "game/core/logging/Logger.h"
#include "game/core/resources/ItemResourceManager.h"
#include "game/core/roots/GameManager.h"
#include "game/core/save/CoreBufferedStorage.h"
#include "game/core/save/CoreProperties.h"
#include "game/core/startup/TransitiveContextLinks.h"
#include "game/core/timers/LocalActivityService.h"
#include "game/sdk/YebKit.h"
#include "game/sdk/analytics/ResourcesAnalytics.h"
#include "game/sdk/placements/InterstitialsController.h"
#include "game/shop/catalogue/PurchaseService.h"

namespace game {
namespace {

constexpr const char* TimeInGameKey = "TimeInGame";
constexpr int FrameRate = 60;

/// The reasons that a save point has failed for in this run, each told to the player once.
struct SaveFailuresTold {
    std::set<std::string, std::less<>> Reasons;
};

void TellOfFailedSave(const std::string& reason) {
    // `insert` reports true only for a reason not yet in the set, so a save that keeps failing the
    // same way gives one notice.
    if (Global<SaveFailuresTold>().Reasons.insert(reason).second)
        ShowDropNotice(fmt::format("Not saved: {}", reason));
}

struct GameSceneLoads {
    Ref<CoreContainer> Current;
    int Count = 0;
};

} // namespace

Ref<CoreContainer> CoreContainer::Instance() {
    return Global<GameSceneLoads>().Current;
}
int CoreContainer::CountSceneLoaded() {
    return Global<GameSceneLoads>().Count;
}
const Params& CoreContainer::ConfigParams() const {
    return *_context->ParamsService().Get();
}
CoreBufferedStorage& CoreContainer::GetCoreBufferedStorage() const {
    return _context->Storage();
}
CoreProperties& CoreContainer::Save() const {
    return _context->Storage().Storage();
}
const ILoggerService& CoreContainer::GetLoggerService() const {
    return _context->GetLoggerService();
}

void CoreContainer::OnCreate() {
    auto& loads = Global<GameSceneLoads>();
    // A second container removes its own node and leaves the registered one and the load count as
    // they were.
    if (loads.Current)
        return Node().Destroy();
    loads.Current = *this;
    ++loads.Count;
    Time::SetTargetFrameRate(FrameRate);

    // Save() and GetLoggerService() read through the context, so it has to be set before the
    // service below is made.
    _context = TransitiveContextLinks::Instance();
    _localActivityService = MakeOwned<LocalActivityService>(Save(), GetLoggerService());
    _localActivityService->Initialize();
    PurchaseService->StartCatalogue(*this);
}

void CoreContainer::OnStart() {
    // At this point the resource manager exists but has not been initialised; GameManager->Init
    // does that below.
    ResourcesAnalytics->Init(*GameManager->ItemResourceManager, Save().ResourcesMovementsData);

    ParticlesHolder->Init();
    GameManager->Init(*this);
    DragGameHandler->Init(*this);
    ClickGameHandler->Init(*this);
    _seconds = Service<Preferences>().GetFloat(TimeInGameKey);
    // From here on saves are let through, so the managers above must be initialised and the stored
    // play time read first.
    _started = true;
    Logger::InfoBy(*this, "Core Container Completed");
    YebKit::trackApplicationLoaded();
    InterstitialsController->Init(*this);
}

void CoreContainer::Update() {
    _seconds += Time::Delta();
}

void CoreContainer::OnPause(bool paused) {
    if (paused)
        SaveApplication();
    StoreTimeInGame();
    ApplicationFocusProducer(!paused);
}

// Despite its name, the date holds the moment when focus was lost. Leaving at 12:00:00 and
// returning at 12:00:30 raises 30; if the clock was set back meanwhile, it raises 0.
void CoreContainer::ApplicationFocusProducer(bool hasFocus) {
    if (!hasFocus)
        _lastUnpauseDate = DateTime::Now();
    else if (!_lastUnpauseDate)
        Logger::InfoBy(*this, "pause ignored");
    else
        OnFocusReturned.Raise(static_cast<float>(std::max((DateTime::Now() - *_lastUnpauseDate).TotalSeconds(), 0.0)));
}

void CoreContainer::OnFocus(bool focused) {
    // This only saves; the time away is counted from OnPause.
    if (!focused && Service<Device>().Platform == PlatformKind::Android)
        SaveApplication();
}

void CoreContainer::OnQuit() {
    SaveApplication();
    StoreTimeInGame();
}

void CoreContainer::OnDestroy() {
    _localActivityService.reset();
}

// Until the scene has started, the board is empty and the time away has not been paid: saving would lose both.
void CoreContainer::SaveApplication() {
    if (!_started)
        return;
    OnBeforeSaveApplication.Raise();
    OnSaveApplication.Raise();
    if (CoreBufferedStorage& storage = GetCoreBufferedStorage(); !storage.Persist())
        TellOfFailedSave(storage.PersistFailure());
}

void CoreContainer::StoreTimeInGame() const {
    // Before OnStart has read the stored total, `_seconds` lacks the earlier launches, and writing
    // it would replace them.
    if (_started)
        Service<Preferences>().SetFloat(TimeInGameKey, Seconds());
}

} // namespace game
