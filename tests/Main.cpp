#include <gmock/gmock.h>

#include "engine/base/Global.h"

namespace {

/// Gives every test a process that has never run the game.
class GlobalsReset : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override { engine::ResetGlobals(); }
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(std::make_unique<GlobalsReset>().release());
    return RUN_ALL_TESTS();
}
