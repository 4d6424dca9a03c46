#pragma once

#include "bake/Entry.h"

namespace bake {

// One of our own SVG files. Its <metadata> holds entries; "palette" entries give values to the $names in its body.
struct SvgSource {
    std::string File;
    Box View;
    std::string Body;
    int BodyLine = 1;
    // In the order written; the first is the default, and the others only say how they differ from it.
    std::vector<Entry> Palettes;
    std::vector<Entry> OtherMetadata;

    static SvgSource Parse(const std::string& text, const std::string& file);

    // The body with its $names filled in. `options` may choose a "palette", override names and swap "#colours";
    // `user` is blamed when they do not fit.
    std::string Colored(Options options, const Entry& user) const;
};

// Applies options of the form "#old=#new" all at once, and refuses any other.
std::string SwapColors(const std::string& elements, const Options& swaps, const Entry& user);

} // namespace bake
