#pragma once

#include <functional>
#include <memory>

#include "drive/View.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/json/Json.h"
#include "engine/platform/Device.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/Scenes.h"
#include "host/Options.h"

namespace host {
class GameHost;
struct NativeSettings;
} // namespace host

namespace drive {

class TempFolder;
class WriteKeeper;

/// The driver could not do what it was asked.
class DriveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct DriverOptions {
    /// With no data folder the driver makes one of its own, and removes it at the end.
    host::Options Host{};
    std::uint64_t Seed = 1;
    /// The wall clock and its zone at the start, in ISO 8601; empty for VirtualClock's own.
    std::string Clock{};
    /// Runs in place of the game.
    std::optional<engine::Application> Application{};
    /// Runs after each frame, such as to show it in a window. Read at each frame.
    std::function<void()> AfterFrame{};
    /// A folder that receives a copy of every file that the game writes whole, as WriteKeeper says; empty for none.
    std::string KeptWrites{};
};

struct Stats {
    int DrawCalls = 0;
    std::int64_t Allocations = 0;
    int Nodes = 0;
    std::int64_t RssKb = 0;

    void Describe(engine::JsonFields& fields);
};

/// Plays the real game with no window on a virtual clock, only as a player or a phone could. Points are those of a
/// screenshot: logical pixels from the top left. Each gesture runs the frames that it takes. One at a time.
class Driver {
public:
    static constexpr double FrameSeconds = 1.0 / 60;

    /// Launches the game. Throws when it cannot start.
    explicit Driver(DriverOptions options = {});
    ~Driver();

    void RunFrames(int count = 1);
    void Wait(double seconds);
    /// Runs frames until `done` holds; false when it still does not after that many game seconds.
    bool WaitUntil(const std::function<bool()>& done, double seconds = 60);
    /// Runs until the game scene takes input, or throws.
    void Ready();

    void Tap(engine::Vec2 point);
    /// Taps the first visible button of that name, or throws.
    void Press(std::string_view name);
    void Drag(engine::Vec2 from, engine::Vec2 to, double seconds = 0.3);
    void Down(int id, engine::Vec2 point);
    void Move(int id, engine::Vec2 point);
    void Up(int id);
    void Wheel(engine::Vec2 point, float steps);
    void Key(std::string name);
    void Type(std::string text);

    void Pause();
    void Resume();
    void Away(double seconds);
    /// Sets the wall clock forward or back, with no pause.
    void ShiftClock(double seconds);

    /// The quit save point, and the end of this run. Throws when the preferences could not be written.
    void Quit();
    /// Ends this run with no warning to the game.
    void Kill();
    /// Starts the next run on the same data folder and clock, first quitting the present one if there is one.
    void Relaunch();
    bool IsRunning() const { return _game != nullptr; }

    View See();
    /// This frame, at the logical screen's size.
    engine::Bitmap Capture();
    void Shot(const std::string& file) { Capture().WritePng(file); }
    /// The live save document; nothing is written.
    engine::Json Save();
    drive::Stats Stats();
    /// The arguments of each native call of that name in the journal, oldest first.
    std::vector<engine::Json> Calls(std::string_view name) const;
    /// Those of "trackEvent" for one event: name, param1 to param4, extra1, extra2, tag, context.
    std::vector<engine::Json> Events(std::string_view name) const;
    /// Exceptions that the frame loop has caught, over all runs.
    int Errors() const;
    /// Seconds of frames run so far.
    double GameSeconds() const { return _frames * FrameSeconds; }

    /// Changes take effect at the next Relaunch.
    DriverOptions& Options() { return _options; }
    /// Changes take effect at once, and last for this run.
    host::NativeSettings& Native();
    host::GameHost& Host();
    engine::VirtualClock& Clock() { return _clock; }
    /// Chance for whoever plays, apart from the game's.
    engine::Random& OwnChance() { return _ownChance; }
    /// The addresses that the game had the phone open, in order.
    const std::vector<std::string>& OpenedAddresses() const { return _device.Opened; }
    /// What the phone's motor has played, in order; a test may clear it.
    std::vector<engine::Vibration>& Vibrations() { return _device.Felt; }

private:
    struct Phone : engine::Device {
        engine::Reachability InternetReachability() const override { return Network; }
        bool OpenInBrowser(const std::string& url) override {
            Opened.push_back(url);
            return true;
        }

        void Vibrate(engine::Vibration pulse) override { Felt.push_back(pulse); }

        engine::Reachability Network = engine::Reachability::LocalNetwork;
        std::vector<std::string> Opened;
        std::vector<engine::Vibration> Felt;
    };

    void Feed(const std::function<void()>& input);

    DriverOptions _options;
    std::unique_ptr<TempFolder> _ownFolder;
    std::unique_ptr<WriteKeeper> _keeper;
    engine::VirtualClock _clock;
    Phone _device;
    engine::Random _ownChance;
    std::unique_ptr<host::GameHost> _game;
    int _launches = 0;
    int _earlierErrors = 0;
    std::int64_t _frames = 0;
    std::int64_t _lastFrameAllocations = 0;
};

} // namespace drive
