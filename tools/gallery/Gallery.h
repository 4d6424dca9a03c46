#pragma once

#include <filesystem>
#include <map>

#include "drive/Driver.h"

namespace gallery {

/// Takes the pictures of one tour at one screen size, and checks the layout of each. With no folder it takes none, and
/// only counts the draw calls.
class Gallery {
public:
    Gallery(std::filesystem::path folder, bool tall) : _folder(std::move(folder)), _tall(tall) {}

    struct Shot {
        std::string Name;
        int DrawCalls;
    };

    /// Starts the game from a fresh save, ending any earlier run, and waits until it is ready.
    drive::Driver& Play(std::string remote = "everything-on");
    /// The same with options of its own, and without the wait.
    drive::Driver& Launch(drive::DriverOptions options);
    /// Runs a scene of its own instead of the game.
    drive::Driver& Stage(std::function<void(engine::SceneNode& root)> build);

    /// Lets things settle, checks the layout and writes NAME.png. A window's name is its class.
    void Shoot(const std::string& name, double settleSeconds = 0.6);

    /// What the checks have found, a line each.
    const std::vector<std::string>& Faults() const { return _faults; }
    const std::vector<Shot>& Shots() const { return _shots; }

private:
    std::filesystem::path _folder;
    bool _tall;
    std::unique_ptr<drive::Driver> _driver;
    std::vector<std::string> _faults;
    std::vector<Shot> _shots;
};

/// A walk through part of the game that shoots what it passes. Define one at namespace scope, in tours/.
struct Tour {
    using Walk = void (*)(Gallery& gallery);

    Tour(std::string name, Walk walk) { All()[name] = walk; }

    static std::map<std::string, Walk>& All();
};

} // namespace gallery
