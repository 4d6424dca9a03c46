#include "gallery/Gallery.h"

#include <fmt/format.h>

#include "drive/GameProbe.h"
#include "engine/base/Screen.h"
#include "engine/content/MissingAssets.h"
#include "engine/ui/Inspection.h"
#include "engine/ui/Pointers.h"

namespace gallery {
namespace {

using namespace engine;

// Logical pixels, for a control that is breathing or has been through a camera.
constexpr float Tolerance = 6;
/// Apart, in logical pixels, the points at which a window is tapped: finer than any gap that a finger could find.
constexpr float TapSpacing = 60;

std::vector<std::string> LayoutFaults() {
    std::vector<std::string> faults;
    const UiSnapshot seen = VisibleUi();
    for (const UiSnapshot::Text& text : seen.Texts)
        if (text.Overflows)
            faults.push_back(fmt::format("\"{}\" overflows {}", text.Words, text.Node->Path()));

    const Rect safe = Screen::SafeArea().Grown(Vec2(Tolerance));
    for (const UiSnapshot::Touchable& button : seen.Buttons) {
        const Vec2 touch = button.TouchBounds.Size();
        const bool coversScreen = button.Bounds.Height() >= Screen::SafeArea().Height();
        if (std::min(touch.x, touch.y) < Control::MinTouchSize - Tolerance)
            faults.push_back(
                fmt::format("{} is only {:.0f} x {:.0f} to touch", button.Source->Node().Path(), touch.x, touch.y));
        if (!button.Clipped && !coversScreen && safe.Intersection(button.Bounds) != button.Bounds)
            faults.push_back(button.Source->Node().Path() + " is outside the safe area");
    }
    for (const std::string& asset : MissingAssets())
        faults.push_back("missing " + asset);
    return faults;
}

// A tap on a window, or a screen of UI, wherever it shows and is not its own control, must reach nothing beneath it.
// Every window catches the touches on its face from its Init on, so the faces shown are the open windows.
std::vector<std::string> TouchFaults() {
    std::vector<std::string> faults;
    for (const SceneNode* face : TouchCatchers()) {
        const std::vector<Vec2> past = TouchesPast(*face, TapSpacing);
        if (past.empty())
            continue;
        const Ref<SceneNode> reached = Pointers::UiAt(past.front());
        const Vec2 at = drive::FlipY(past.front());
        faults.push_back(fmt::format("{} lets {} taps by, as at ({:.0f}, {:.0f}) to {}", face->Path(), past.size(),
                                     at.x, at.y, reached ? reached->Path() : "the world"));
    }
    return faults;
}

} // namespace

drive::Driver& Gallery::Launch(drive::DriverOptions options) {
    options.Host.Size = Vec2i(Screen::Width, _tall ? Screen::MaxHeight : Screen::MinHeight);
    options.Host.Notch = _tall;
    _driver.reset();
    _driver = std::make_unique<drive::Driver>(std::move(options));
    return *_driver;
}

drive::Driver& Gallery::Play(std::string remote) {
    Launch({.Host = {.Remote = std::move(remote)}}).Ready();
    return *_driver;
}

drive::Driver& Gallery::Stage(std::function<void(SceneNode&)> build) {
    return Launch({.Application = Application{.Scenes = {std::move(build)}}});
}

void Gallery::Shoot(const std::string& name, double settleSeconds) {
    _driver->Wait(settleSeconds);
    const std::filesystem::path file = _folder / (name + ".png");
    _shots.push_back({(_tall ? "tall/" : "") + name, _driver->Stats().DrawCalls});
    if (!_folder.empty()) {
        std::filesystem::create_directories(file.parent_path());
        _driver->Shot(file);
    }

    std::vector<std::string> faults = LayoutFaults();
    for (std::vector<std::string> more : {TouchFaults(), drive::GameProbe::PileUnderSideButtons()})
        for (std::string& fault : more)
            faults.push_back(std::move(fault));
    if (_driver->Errors() > 0)
        faults.push_back("an exception went uncaught");
    for (const std::string& fault : faults)
        _faults.push_back(fmt::format("{}: {}", file.string(), fault));
}

std::map<std::string, Tour::Walk>& Tour::All() {
    static std::map<std::string, Walk> tours;
    return tours;
}

} // namespace gallery
