#pragma once

#include <cstdint>
#include <functional>

#include "engine/app/Engine.h"
#include "engine/base/Clock.h"
#include "engine/content/ContentLibrary.h"
#include "engine/platform/Device.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "host/Options.h"
#include "host/native/NativeStandIn.h"
#include "host/native/StorePriceList.h"

namespace host {

/// One run of the game with everything that a phone gives it. The window and the driver differ only in the clock, the
/// device and where input comes from. Destroying it without Quit is the process being killed.
class GameHost {
public:
    /// Finds all that the run needs, or throws with one line that says what is wrong. The data folder is written
    /// through `disk`.
    GameHost(const Options& options, engine::Clock& clock, engine::Device& device,
             engine::Disk& disk = engine::Disk::Real());
    ~GameHost();

    /// Starts the game on a screen of this shape, or another application in its place.
    void Launch(engine::Vec2i screen, std::uint64_t seed, std::optional<engine::Application> other = {});

    /// Does nothing in the background. Under an ad only the ad moves.
    void Frame(double seconds);

    /// The game is paused while it is in the background or an ad covers it.
    void SetInBackground(bool inBackground);
    bool IsInBackground() const { return _inBackground; }
    void SetFocused(bool focused);
    /// The quit save point. False when the preferences could not be written.
    bool Quit();

    engine::Engine& Loop() { return _engine; }
    NativeStandIn& Native() { return _native; }
    StorePriceList& Prices() { return _prices; }
    const engine::DataFolder& Folder() const { return _folder; }

private:
    void RefreshPause();

    Options _options;
    engine::Clock& _clock;
    engine::Device& _device;
    NativeSettings _nativeSettings;
    engine::ContentLibrary _content;
    engine::DataFolder _folder;
    engine::Preferences _preferences;
    NativeStandIn _native;
    StorePriceList _prices;
    /// Last, so that the scenes are gone before anything that they use.
    engine::Engine _engine;
    bool _inBackground = false;
};

} // namespace host
