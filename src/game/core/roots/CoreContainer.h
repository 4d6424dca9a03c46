#pragma once

#include <optional>

#include "engine/base/DateTime.h"
#include "engine/base/Signal.h"
#include "engine/scene/SceneNode.h"
#include "game/Prelude.h"

namespace engine {
class Camera;
}

namespace game {

class CoreBufferedStorage;
struct CoreProperties;
class GameManager;
class ILoggerService;
class LocalActivityService;
struct Params;
class TransitiveContextLinks;

class InterstitialsController;
class ResourcesAnalytics;

class ClickGameHandler;
class DragGameHandler;
class ParticlesHolder;

class PurchaseService;

/// The game scene's service root, handed to every Init. It starts the scene in a fixed order, and turns the phone's
/// notifications into save points. The scene sets its references.
class CoreContainer final : public Component {
public:
    static Ref<CoreContainer> Instance();
    /// Game-scene loads since the launch, this one included.
    static int CountSceneLoaded();

    // These outlive the scene.

    TransitiveContextLinks& GetTransitiveContextLinks() const { return *_context; }
    const Params& ConfigParams() const;
    CoreBufferedStorage& GetCoreBufferedStorage() const;
    /// The live save document.
    CoreProperties& Save() const;
    const ILoggerService& GetLoggerService() const;

    LocalActivityService& GetLocalActivityService() const { return *_localActivityService; }
    /// Time played, over all launches.
    float Seconds() const { return static_cast<float>(_seconds); }
    /// Whether the scene has started and takes input.
    bool IsStarted() const { return _started; }

    /// The save point of a restart.
    void OnApplicationLoadScene() { SaveApplication(); }
    /// Counts the time without focus as time away. The game counts only pauses.
    void ApplicationFocusProducer(bool hasFocus);

    /// At each save point, first: the moment to turn rewards that are still in the air into board objects.
    Signal<> OnBeforeSaveApplication;
    /// Then the moment to copy live state into the document, which is written next.
    Signal<> OnSaveApplication;
    /// With the seconds spent away, never below 0.
    Signal<float> OnFocusReturned;

    /// The board's.
    Ref<engine::Camera> Camera;
    Ref<game::GameManager> GameManager;

    Ref<game::InterstitialsController> InterstitialsController;
    Ref<game::ResourcesAnalytics> ResourcesAnalytics;

    Ref<game::DragGameHandler> DragGameHandler;
    Ref<game::ClickGameHandler> ClickGameHandler;
    Ref<game::ParticlesHolder> ParticlesHolder;

    Ref<game::PurchaseService> PurchaseService;

    void OnCreate() override;
    void OnStart() override;
    void Update() override;
    void OnPause(bool paused) override;
    void OnFocus(bool focused) override;
    void OnQuit() override;
    void OnDestroy() override;

private:
    void SaveApplication();
    void StoreTimeInGame() const;

    Ref<TransitiveContextLinks> _context;
    Owned<LocalActivityService> _localActivityService;
    std::optional<DateTime> _lastUnpauseDate;
    double _seconds = 0; // A float would stop counting frames after a few days of play.
    bool _started = false;
};

} // namespace game
