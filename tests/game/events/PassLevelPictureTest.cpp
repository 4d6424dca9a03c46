#include <gmock/gmock.h>

#include "game/board/levels/Level.h"
#include "game/events/scene/SceneEventViews.h"

namespace {

using namespace game;

Sprite Named(const char* name) {
    return Sprite(SpriteData{.Name = name});
}

// A level without chapter pictures shows its own; an index past either end shows the nearest chapter.
TEST(PassLevelPicture, IsThePassLevelsChapterAndTheLevelsOwnWithoutChapters) {
    Level level;
    level.SdfLevelSprite = Named("whole");
    EXPECT_EQ(PassLevelPicture(level, 3).Name(), "whole");
    level.SdfLevelSpriteChapter = {Named("first"), Named("second")};
    struct Case {
        int PassLevel;
        const char* Shown;
    };
    for (const auto& [passLevel, shown] : {Case{0, "first"}, Case{1, "second"}, Case{7, "second"}, Case{-1, "first"}})
        EXPECT_EQ(PassLevelPicture(level, passLevel).Name(), shown) << passLevel;
}

} // namespace
