/*
 * Reads the sheets, the level plan and the level files under a folder, and checks the rules on the
 * whole before returning it.
 */
#include "bake/Content.h"

#include "bake/Parallel.h"
#include "bake/Rules.h"

namespace bake {

Content Content::Read(const Path& folder, const Library& library) {
    Content content;
    content.Sheets = ReadSheets(folder, library);
    const std::vector<Path> files = ListFiles(folder / "levels", ".level");
    // Without level files the configuration is not read, so it need not exist.
    if (!files.empty())
        content.Plan = ReadLevelPlan(folder / "config" / "default.json");
    // All keys are inserted before the tasks start, so that each task only assigns to its own
    // element and the map's structure stays fixed.
    for (const Path& file : files)
        content.Levels.try_emplace(file.stem());
    ForEachInParallel(files.size(), [&](size_t i) {
        content.Levels.at(files[i].stem()) = Level::Read(files[i].stem(), ReadFile(files[i]), library);
    });
    CheckRules(content);
    return content;
}

const Level* Content::Find(const std::string& id) const {
    const auto found = Levels.find(id);
    return found == Levels.end() ? nullptr : &found->second;
}

} // namespace bake
