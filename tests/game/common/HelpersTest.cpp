/*
 * Pins the edge cases of small shared helpers: text formats, weighted picks, a generator whose
 * state can be saved, springs, pools, windows, layouts and position providers. Each test stands
 * alone and builds the nodes it needs, while the engine fixture supplies scenes and frames.
 */
#include "engine/scene/Scenes.h"
#include "game/common/collections/WeightedPicker.h"
#include "game/common/format/TimeFormatter.h"
#include "game/common/format/VisualTextUtils.h"
#include "game/common/math/ExtendedRandom.h"
#include "game/common/math/Providers.h"
#include "game/common/pools/ObjectPool.h"
#include "game/common/springs/Spring.h"
#include "game/common/widgets/Sizers.h"
#include "game/common/widgets/SmoothHorizontalLayout.h"
#include "game/common/windows/OverlayWindow.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using testing::ElementsAre;
using Helpers = support::EngineTest;

TEST_F(Helpers, FormatNumbersAndTimes) {
    using namespace TimeFormatter;
    using namespace VisualTextUtils;
    using namespace EnumerableExtensions;
    // Several cases sit right at a change of unit. 999.96 rounds to 1000 and gets no suffix, and
    // 999950 becomes 1000k, not 1m. 59.9996 seconds round up to a full minute and so gain the hour
    // field that 42 seconds lack. ClampCount cuts 9999 to 9.9k but gives 2b for 1999999999.
    const std::pair<std::string, const char*> cases[] = {
        {NumberFormatter(999.96), "1000"},
        {NumberFormatter(999950), "1000k"},
        {NumberFormatter(-2500), "-2.5k"},
        {FormatTimeFull(59.9996f), "00:01:00"},
        {FormatTimeFull(42), "00:42"},
        {FormatTimeFull(86400), "1d 0m"},
        {FormatTimeMedium(3599), "59:59"},
        {FormatTimeMinimal(307), "5:07"},
        {FormatTimeMinimal(86400), "1d 0h"},
        {FormatTimeMinimal2(12000), "03h 20m"},
        {FormatStaticTime(3605), "1h 5s"},
        {FormatStaticTime(NAN), "0s"},
        {ClampCount(9999), "9.9k"},
        {ClampCount(99999), "99k"},
        {ClampCount(150000, true), "0.1m"},
        {ClampCount(1999999999), "2b"},
        {TimeToCasualString(3660, true, RoundMode::Floor), "1h 1m 0s"},
        {TimeToString(3605, WordLengthMode::Short, 2, true), "1 hours"},
        {TimeToSingleString(5400, WordLengthMode::Full, true, RoundMode::Floor), "1.5 hours"},
        {AllToString(std::vector<std::vector<int>>{{1, 2}, {}}), "[2]: { [2]: { 1, 2 } , [0]: { }  } "},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(text, expected);
}

TEST_F(Helpers, PicksFallBackAndNeverTakeWhatHasNoWeight) {
    using namespace EnumerableExtensions;
    const std::vector items{0, 0, 5, 0};
    // Index 5 lies past the four items, so it wraps within indices 1 to 3 and lands on 2, where
    // the 5 is.
    EXPECT_EQ(IndexOrLoopedFrom(items, 5, 1), 5);
    EXPECT_THROW(IndexOrLast(std::vector<int>(), 0), std::out_of_range);
    // The draw is random, so it is repeated: an item of weight 0 would probably turn up within
    // twenty tries.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(RandomElementByWeight(items, std::identity()), 5);
    EXPECT_THROW(RandomElementByWeight(std::vector{0, 0}, std::identity()), std::invalid_argument);

    // Returns the lowest roll each time, the one most likely to land on a leading entry without
    // weight. Neither the -5 nor the 0 may catch it, nor may the negative weight shift the range
    // of c.
    struct : IRng {
        int NextInt(int min, int) override { return min; }
    } lowest;
    EXPECT_EQ(WeightedPicker::Pick<char>({{'a', -5}, {'b', 0}, {'c', 3}}, lowest), 'c');
}

TEST_F(Helpers, TheSaveableGeneratorRepeatsItsDraws) {
    // Takes the generator by value, so drawing from it leaves the caller's own generator where it
    // was.
    const auto draws = [](ExtendedRandom random) { return random.Many(3, [](auto& r) { return r.NextInteger(); }); };
    // The literal numbers fix the algorithm itself: a change to the seeding or to the step would
    // make saved states continue differently.
    EXPECT_THAT(draws(ExtendedRandom(0)), ElementsAre(1559595546, 1755192844, 1649316166));
    EXPECT_THAT(draws(ExtendedRandom(12345)), ElementsAre(143337951, 150666398, 1663795458));
    // INT_MIN has no positive counterpart in an int, so it needs a rule of its own and shares the
    // sequence of INT_MAX.
    EXPECT_EQ(draws(ExtendedRandom(INT_MIN)), draws(ExtendedRandom(INT_MAX)));

    ExtendedRandom random("seed");
    // Moves the generator well past its start, so the state taken next comes from the middle of a
    // sequence.
    random.NextString("abc", 70);
    std::vector<int> state = random.GetState();
    EXPECT_EQ(draws(ExtendedRandom(state)), draws(random));
    // A loaded state is checked: this second number is refused with an exception.
    state[1] = 56;
    EXPECT_THROW(random.LoadState(state), std::invalid_argument);
}

TEST_F(Helpers, OnlyAnUnderDampedSpringOvershoots) {
    RunFrames();
    // Damping below 1 swings past the target of 0, while 1 and 2 approach it from one side. All
    // three have to settle within 120 updates.
    for (const float damping : {0.35f, 1.0f, 2.0f}) {
        SpringFloatHandler spring({.Damping = damping});
        spring.Value = 1;
        float lowest = 1;
        for (int frame = 0; frame < 120; ++frame) {
            spring.Update();
            lowest = std::min(lowest, spring.Value);
        }
        EXPECT_EQ(lowest < 0, damping < 1);
        EXPECT_NEAR(spring.Value, 0, 0.01f);
    }
}

TEST_F(Helpers, APoolReusesWhatWasReturnedOnce) {
    struct Tile : Component, IPoolable<Tile, std::monostate> {};
    SceneNode& parent = Scenes::NewNode("Parent");
    const Template<Tile> tile("Tile", [](SceneNode& node) -> Tile& { return node.Add<Tile>(); });
    const auto pool = MakeOwned<ObjectPool<Tile>>(
        std::monostate(),
        ObjectPool<Tile>::Parameters{.Prefabs = {{tile, 1}}, .InactiveParent = Scenes::NewNode("Idle")});
    Tile& first = pool->Rent(parent);
    first.ReturnToPool();
    // The second return must not store the tile again, or the two Rent calls below would hand one
    // object to two users.
    first.ReturnToPool();
    EXPECT_EQ(&pool->Rent(parent), &first);
    EXPECT_NE(&pool->Rent(parent), &first);
    // One tile was prepared by the parameters, and the second Rent had to create one more, which
    // is the 1 reported here.
    EXPECT_EQ(pool->GetDebugStatistics(), "Additional created instances:\n\nTile:    1\n");
    // A filter that accepts no prefab leaves nothing to create, so Rent throws.
    EXPECT_THROW(pool->Rent(parent, [](const Tile&) { return false; }), std::invalid_argument);
}

TEST_F(Helpers, AWindowIgnoresCallsThatFindItOnItsWay) {
    auto& window = Scenes::NewNode("Window").Add<OverlayWindow>();
    std::string heard;
    window.Opening.Subscribe(window, [&] { heard += "opening "; });
    window.Closing.Subscribe(window, [&] { heard += "closing "; });
    const Action done{window, [&] { heard += "done "; }};
    window.Open(done);
    // This call finds the window already opening, so neither the event nor the callback comes a
    // second time.
    window.Open(done);
    // Setting the state by hand raises no Closing event. Close and ForceClose then take the window
    // to be closing already and do nothing.
    window.SetPopUpState(PopUpState::Closing);
    window.Close(done);
    window.ForceClose();
    EXPECT_EQ(heard, "opening done ");
}

TEST_F(Helpers, LayoutsShareOutTheWidth) {
    SceneNode& row = Scenes::NewNode("Row");
    for (const float width : {100.0f, 200.0f, 100.0f})
        RectOf(row.AddChild("Cell")).SetSize({width, 50});
    row.Add<SmoothHorizontalLayout>().SnapNow();
    // The 160 agrees with a centred row with gaps of 10: the whole is 420 wide, and half of it
    // less half of the last cell is 210 - 50.
    EXPECT_FLOAT_EQ(RectOf(row.Child(2)).AnchoredPosition().x, 160);

    auto& grid = Scenes::NewNode("Grid").Add<GridLayout>();
    grid.Spacing = Vec2(20);
    grid.Node().Add<ResponsiveGridCellSizer>();
    RectOf(grid).SetSize({1000, 500});
    // Four columns with three gaps of 20 give (1000 - 60) / 4 = 235, and the height is 1.6 times
    // the width.
    EXPECT_EQ(grid.CellSize, Vec2(235, 376));
}

TEST_F(Helpers, AProviderOutlivesItsNode) {
    SceneNode& node = Scenes::NewNode("Target");
    const auto provider = TransformProvider::SimpleDynamic(node, false);
    node.SetPosition({1, 2, 3});
    EXPECT_EQ(provider.Position(), Vec3(1, 2, 3));
    node.Destroy();
    // Gives the destruction a frame to take effect before the provider is asked again; it must
    // answer with the last position and not reach for the node.
    RunFrames();
    EXPECT_EQ(provider.Position(), Vec3(1, 2, 3));
}

} // namespace
} // namespace game
