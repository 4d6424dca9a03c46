#pragma once

#include "bake/Content.h"

namespace bake {

// Pictures for authors, as PNG files in one folder. They show the baked images, so what they show is what ships.
class Preview {
public:
    Preview(Path content, const Library& library, const Studio& studio, Path folder);

    // Each name is a level, a sheet's folder or a drawing. The rules between levels are not checked, so that a level
    // can be looked at while it is still wrong.
    //   A level:    <Level>.png, finished beside empty with its grid and zones, over its line art;
    //               and contact-N.png, six finished levels to a page.
    //   A sheet:    <folder>.png.
    //   Drawings:   drawings.png, in colour and as line art.
    void Show(const std::vector<std::string>& names) const;

private:
    void ShowLevels(const std::vector<std::string>& ids) const;
    void ShowDrawings(const std::vector<std::string>& names) const;

    Path _content;
    const Library& _library;
    const Studio& _studio;
    Path _folder;
};

} // namespace bake
