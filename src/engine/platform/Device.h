#pragma once

#include <string>
#include <string_view>

namespace engine {

enum class PlatformKind { Android, IPhone, Editor };
enum class Reachability { None, MobileData, LocalNetwork };
enum class HapticPreset { Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact };

/// One pulse of the vibration motor.
struct Vibration {
    /// Both 0 to 1.
    float Amplitude = 0;
    float Frequency = 0;
    float Seconds = 0;
};

/// The phone that the game runs on: Service<Device>(). As it stands it is one with no motor and no browser, and a
/// clipboard of its own; a host overrides what it can really do.
class Device {
public:
    virtual ~Device() = default;

    PlatformKind Platform = PlatformKind::Android;
    /// The application's version as players see it.
    std::string AppVersion = "1.0.0";
    /// ISO 639-1.
    std::string Language = "en";
    /// The system proxy; no host when there is none.
    std::string ProxyHost;
    int ProxyPort = 0;
    bool AudioPaused = false;
    /// Set it to have the host close the application after this frame.
    bool QuitRequested = false;

    bool IsEditor() const { return Platform == PlatformKind::Editor; }

    void PlayHaptic(HapticPreset preset);
    /// A single tick; both values are clamped to 0..1.
    void PlayEmphasis(float amplitude, float frequency);

    /// Hands an http or https address to the browser. Anything else is refused with a warning.
    bool OpenUrl(std::string_view url);

    virtual std::string Clipboard() const { return _clipboard; }
    virtual void SetClipboard(const std::string& text) { _clipboard = text; }
    virtual Reachability InternetReachability() const { return Reachability::LocalNetwork; }

protected:
    virtual void Vibrate(Vibration /*pulse*/) {}
    virtual bool OpenInBrowser(const std::string& /*url*/) { return true; }

private:
    std::string _clipboard;
};

} // namespace engine
