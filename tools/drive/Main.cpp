/*
 * Reads the options of one driven game from the command line, then plays it by commands from
 * standard input, with standard output for the answers. The option handlers and the run share one
 * options object by reference, and the driver is built from it only when the run is called.
 */
#include <iostream>

#include <CLI/CLI.hpp>

#include "drive/Commands.h"
#include "drive/Driver.h"
#include "host/Program.h"

int main(int argc, char** argv) {
    drive::DriverOptions options;
    const auto run = [&] {
        drive::Driver driver(options);
        if (!drive::RunCommands(driver, std::cin, std::cout))
            throw drive::DriveError("The game did not end cleanly");
    };
    const auto addOptions = [&](CLI::App& app) {
        using enum host::AdBehaviour;
        // Static, since the handler below uses the map after this function has returned.
        static const std::map<std::string, host::AdBehaviour> ads = {{"watch", Watch}, {"skip", Skip}, {"none", None}};
        app.add_option("--seed", options.Seed, "The seed of all chance")->capture_default_str();
        app.add_option("--clock", options.Clock, "The wall clock at the start")->type_name("2026-01-05T10:00:00+01:00");
        app.add_option("--keep-writes", options.KeptWrites,
                       "A folder for a copy of every file that the game writes whole, as it is synced")
            ->type_name("DIR");
        // The check turns down a name outside the map, so the lookup does not throw.
        app.add_option_function<std::string>(
               "--ads", [&](const std::string& name) { options.Host.Ads = ads.at(name); },
               "Every ad is watched to its end (the default), closed early, or unavailable")
            ->check(CLI::IsMember(ads));
    };
    const host::Program program{"stickleback-drive", "Plays the game with no window, by commands on standard input.",
                                options.Host, run, addOptions};
    return program.Main(argc, argv);
}
