#pragma once

#include <optional>
#include <string>

#include "engine/base/Math.h"

namespace host {

/// What becomes of every ad, whatever the native settings say.
enum class AdBehaviour { Watch, Skip, None };

/// How to run the game; the command line of the game and the driver alike.
struct Options {
    std::string DataFolder;
    /// A file, an http(s) address, "none", or the name of a packaged document.
    std::string Remote = "everything-on";
    /// The file of NativeSettings; empty for the defaults.
    std::string NativeFile;
    /// Both are empty for the installed ones.
    std::string ShareFolder;
    std::string BundlesFolder;
    /// Of the window, in pixels; its shape decides the logical screen's height. Zero lets the host choose.
    engine::Vec2i Size;
    /// Gives the screen the unsafe edges of a phone with a notch.
    bool Notch = false;
    bool Verbose = false;
    std::optional<AdBehaviour> Ads;
};

} // namespace host
