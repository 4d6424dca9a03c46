/*
 * Builds the services of one run, hands them to the engine and then drives the native side and the
 * engine frame by frame. Launch has to come before the first Frame. Whether the game is paused is
 * worked out in one place, RefreshPause, from the background flag and from whether an ad covers
 * the game.
 */
#include "host/GameHost.h"

#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Screen.h"
#include "engine/input/Input.h"
#include "game/scenes/GameApplication.h"

namespace host {

using namespace engine;

namespace {

/// Logical pixels.
constexpr float NotchHeight = 120;
constexpr float HomeBarHeight = 48;

// The command line wins over the settings file. Skip sets both Fill and CloseEarly, Watch sets
// Fill and clears CloseEarly, and None clears both.
NativeSettings ChooseNativeSettings(const Options& options) {
    NativeSettings settings = options.NativeFile.empty() ? NativeSettings() : NativeSettings::Read(options.NativeFile);
    if (options.Ads) {
        settings.Ads.Fill = options.Ads != AdBehaviour::None;
        settings.Ads.CloseEarly = options.Ads == AdBehaviour::Skip;
    }
    return settings;
}

} // namespace

GameHost::GameHost(const Options& options, Clock& clock, Device& device, Disk& disk)
    : _options(options), _clock(clock), _device(device), _nativeSettings(ChooseNativeSettings(options)),
      _content(options.ShareFolder.empty() ? ContentLibrary::DefaultFolder().string() : options.ShareFolder,
               options.BundlesFolder),
      _folder(options.DataFolder, disk), _preferences(_folder),
      _native(_nativeSettings, options.Remote, _folder, clock),
      _prices(StorePriceList::Read(_nativeSettings.PriceList, _content)) {}

// Callbacks run on another thread, so they are awaited here, while the engine and the services
// still exist.
GameHost::~GameHost() {
    _native.AwaitCallbacks();
}

void GameHost::Launch(Vec2i screen, std::uint64_t seed, std::optional<Application> other) {
    Provide<Clock>(_clock);
    Provide<Device>(_device);
    Provide<ContentLibrary>(_content);
    Provide<DataFolder>(_folder);
    Provide<Preferences>(_preferences);
    Provide<NativeBridge>(_native);
    Provide<game::NativeStore>(_prices);
    // The logical width is fixed and the height follows the shape: a screen twice as high as wide
    // gets twice Screen::Width.
    Screen::Resize(std::round(Screen::Width * screen.y / screen.x), _options.Notch ? NotchHeight : 0,
                   _options.Notch ? HomeBarHeight : 0);
    Chance().Seed(seed);
    _native.Start();
    _engine.Launch(other ? *other : game::MakeApplication({_options.Verbose, _nativeSettings.Deployment}));
}

void GameHost::Frame(double seconds) {
    if (_inBackground)
        return;
    Guarded([&] { _native.Tick(seconds); });
    // The game must see its touches cancelled before an ad pauses it, or a drag would outlast the ad.
    if (_native.IsCoveringGame() && !_engine.IsPaused() && !Input::Touches().empty())
        InputFeed::CancelTouches();
    else
        RefreshPause();
    // The frame that cancels the touches still runs in full; the pause follows in a later one,
    // when no touch is left.
    if (_engine.IsPaused())
        _engine.CoveredFrame();
    else
        _engine.Frame(seconds);
}

void GameHost::SetInBackground(bool inBackground) {
    _inBackground = inBackground;
    RefreshPause();
}

// Acts only on a change, so going to the background under an ad does not write the preferences
// again.
void GameHost::RefreshPause() {
    const bool paused = _inBackground || _native.IsCoveringGame();
    if (paused == _engine.IsPaused())
        return;
    _engine.SetPaused(paused);
    if (paused)
        _preferences.Flush();
}

void GameHost::SetFocused(bool focused) {
    _engine.SetFocused(focused);
}

bool GameHost::Quit() {
    // The engine quits first, so that preferences set on its way out are part of the flush.
    _engine.Quit();
    return _preferences.Flush();
}

} // namespace host
