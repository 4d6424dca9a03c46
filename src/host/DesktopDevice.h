#pragma once

#include "engine/platform/Device.h"

namespace host {

/// The desktop in the part of a phone: its clipboard, browser and network, and a game pad's motor if there is one.
class DesktopDevice final : public engine::Device {
public:
    std::string Clipboard() const override;
    void SetClipboard(const std::string& text) override;
    engine::Reachability InternetReachability() const override;

private:
    void Vibrate(engine::Vibration pulse) override;
    bool OpenInBrowser(const std::string& url) override;
};

} // namespace host
