#include <fmt/format.h>

#include "gallery/Gallery.h"

namespace {

using gallery::Tour;

bool Walk(Tour::Walk walk, const std::filesystem::path& folder, bool tall) {
    gallery::Gallery gallery(tall ? folder / "tall" : folder, tall);
    walk(gallery);
    for (const std::string& fault : gallery.Faults())
        fmt::print(stderr, "{}\n", fault);
    return gallery.Faults().empty();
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
        fmt::print(stderr, "Usage: stickleback-gallery [FOLDER TOUR]; with no arguments it lists the tours\n");
        return 2;
    }
    try {
        const bool usual = Walk(tour->second, argv[1], false);
        return Walk(tour->second, argv[1], true) && usual ? 0 : 1;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "Tour {} failed: {}\n", tour->first, failure.what());
        return 1;
    }
}
