/*
 * Binds a scrolling list to plain integers and checks which entries exist as the content moves.
 * The fixture is both the test and the provider of the model, so a test changes Models or Current
 * and calls SetContext again to make the list read them. Entries come from a pool, and Points
 * keeps a slot for each model whether or not an entry fills it.
 */
#include "game/common/pools/PoolableScroll.h"

#include <numeric>

#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"

namespace game {
namespace {

struct Entry final : Component, IRoadmapPoint<int>, IPoolable<Entry, int> {
    // With the spacing of 20, entries start 220 apart: entry 10 starts at 2200 and has its middle
    // at 2300.
    float Size() const override { return 200; }
    void SetContext(const int& model) override { Model = model; }
    // Stays at -1 until the list binds the entry, so an unbound one would stand out in Shown.
    int Model = -1;
};

class PoolableScrollTest : public support::EngineTest, public IRoadmapProvider<int> {
protected:
    PoolableScrollTest() {
        RectOf(List).SetSize({500, 1000});
        List.ScrollRect = List.Node().Add<ScrollView>();
        List.ScrollRect->Content = Content.SetAnchors(Anchor::Top, Anchor::Top).SetPivot(Anchor::Top);
        List.PoolParameters.Prefabs.push_back(
            {{"Entry", [](SceneNode& node) -> Entry& { return node.Add<Entry>(); }}, {}});
        List.PoolParameters.InactiveParent = List.Node();
        List.Spacing = 20;
        List.Init(0);
    }

    const std::vector<int>& ModelPoints() const override { return Models; }
    int CurrentLevel() const override { return Current; }

    // Slots out of view hold an empty reference and are passed over.
    std::vector<int> Shown() const {
        std::vector<int> shown;
        for (const Ref<Entry>& entry : List.Points())
            if (entry)
                shown.push_back(entry->Model);
        return shown;
    }

    std::vector<int> Models;
    int Current = 0;
    // Must be declared before Content, which is created as a child of this list's node.
    PoolableScroll<Entry, int, int>& List = Scenes::NewNode("List").Add<PoolableScroll<Entry, int, int>>();
    RectTransform& Content = RectOf(List.Node().AddChild("Content"));
};

TEST_F(PoolableScrollTest, OnlyWhatIsInViewExistsAndBindingScrollsToTheSelectedEntry) {
    Models.resize(100);
    std::iota(Models.begin(), Models.end(), 0);
    List.SetContext(this);
    EXPECT_THAT(Shown(), testing::ElementsAre(0, 1, 2, 3, 4, 5));

    // The view now covers 2200 to 3200, which entries 10 to 14 touch. One neighbour is kept at
    // either end, hence 9 to 15 and seven children.
    Content.SetAnchoredPosition({0, 2200});
    RunFrames(1);
    EXPECT_THAT(Shown(), testing::ElementsAre(9, 10, 11, 12, 13, 14, 15));
    EXPECT_EQ(Content.Node().ChildCount(), 7);
    EXPECT_EQ(RectOf(List.Points()[10]).AnchoredPosition().y, -2300);

    // The middle of the selected entry goes a third of the view below its top: 2300 - 333.3 for
    // entry 10. The content is 100 * 200 + 99 * 20 = 21980 high, so scrolling ends at 20980, also
    // for a level past the last entry.
    for (const auto& [current, scroll] : {std::pair{10, 2300 - 1000.0f / 3}, {99, 20980}, {500, 20980}}) {
        Current = current;
        List.SetContext(this);
        EXPECT_NEAR(Content.AnchoredPosition().y, scroll, 0.1);
    }
    Current = 0;
    List.SetContext(this);
    EXPECT_TRUE(List.SelectedPoint());
    List.SetContext(nullptr);
    EXPECT_FALSE(List.SelectedPoint());
}

// Frames run before any binding, then with an empty model, and neither may fail. Binding to null
// switches the node off.
TEST_F(PoolableScrollTest, UnboundOrEmptyItShowsNothing) {
    RunFrames(2);
    List.SetContext(this);
    RunFrames(2);
    EXPECT_FALSE(List.SelectedPoint());
    EXPECT_EQ(Content.AnchoredPosition().y, 0);
    List.SetContext(nullptr);
    EXPECT_FALSE(List.Node().IsActiveSelf());
}

} // namespace
} // namespace game
