#include <fmt/format.h>

#include "gallery/Gallery.h"

namespace {

using gallery::Tour;

/// Walks a tour at both screen sizes. With no folder it writes no pictures and prints the draw calls of each instead.
bool Walk(Tour::Walk walk, const std::filesystem::path& folder) {
    bool clean = true;
    for (const bool tall : {false, true}) {
        gallery::Gallery gallery(tall && !folder.empty() ? folder / "tall" : folder, tall);
        walk(gallery);
        for (const std::string& fault : gallery.Faults())
            fmt::print(stderr, "{}\n", fault);
        if (folder.empty())
            for (const gallery::Gallery::Shot& shot : gallery.Shots())
                fmt::print("{}\t{}\n", shot.Name, shot.DrawCalls);
        clean = clean && gallery.Faults().empty();
    }
    return clean;
}

} // namespace

// With no arguments, lists the tours. With a folder and a tour, walks it at both screen sizes.
int main(int argc, char** argv) {
    if (argc == 1) {
        for (const auto& [name, walk] : Tour::All())
            fmt::print("{}\n", name);
        return 0;
    }
    const auto tour = argc == 3 ? Tour::All().find(argv[2]) : Tour::All().end();
    if (tour == Tour::All().end()) {
        fmt::print(stderr, "Usage: stickleback-gallery [FOLDER TOUR | --draw-calls TOUR]; with no arguments it lists "
                           "the tours\n");
        return 2;
    }
    try {
        return Walk(tour->second, argv[1] == std::string_view("--draw-calls") ? "" : argv[1]) ? 0 : 1;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "Tour {} failed: {}\n", tour->first, failure.what());
        return 1;
    }
}
