#pragma once

#include "bake/Cache.h"
#include "bake/Documents.h"
#include "bake/Placement.h"
#include "bake/SvgSource.h"

namespace bake {

// Finds drawings by name: "folder/name" is our own content/folder/name.svg, and a bare name is from the artwork
// package. Safe to use from many threads. `user` is always the entry to blame.
class Library {
public:
    Library(Path content, ArtworkPackage package, const Cache& cache);

    std::shared_ptr<const Drawing> Load(const std::string& name, const Options& options, const Entry& user) const;
    SvgSource Source(const std::string& name, const Entry& user) const;
    // The source in the chosen colours, with the drawings that its <place> elements list put in.
    std::string Expand(const SvgSource& source, const Options& options, const Entry& user) const;
    Placement ReadPlacement(Entry entry) const;
    // Refuses a zone in place of "x,y".
    Placement ReadExactPlacement(Entry entry) const;

private:
    Path _content;
    ArtworkPackage _package;
    const Cache& _cache;
};

} // namespace bake
