/*
 * Runs nodes and components through whole frames of the loop and checks what is left behind. A
 * witness component writes its moments into a diary, and a template builds it together with a
 * partner node, so several tests start from that pair. The tests then change activity, parents or
 * scenes, run frames, and compare the diary, the refs or the positions. What is asked for within a
 * frame may take effect only at its end, so such results are checked after RunFrames.
 */
#include "engine/motion/Tween.h"
#include "engine/scene/Template.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using Scene = support::EngineTest;

/// Writes down its moments.
struct Witness : Component {
    // "wired" is written only if Partner was already set, which shows that the template's builder
    // had finished before creation was told.
    void OnCreate() override { *Diary += Partner ? "create(wired) " : "create "; }
    void OnEnable() override { *Diary += "enable "; }
    void OnStart() override { *Diary += "start "; }
    void OnDisable() override { *Diary += "disable "; }
    void OnDestroy() override { *Diary += "destroy "; }
    void OnPause(bool paused) override { *Diary += paused ? "pause " : "resume "; }
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Witness>(*this); }
    // A clone starts with the Partner of its source, so without this it would point into the tree
    // it was copied from.
    void Relink(const Twins& twins) override { twins.Relink(Partner); }

    // Shared so that a test can read it once the component is gone. A clone copies the pointer and
    // so writes into the same diary.
    std::shared_ptr<std::string> Diary = std::make_shared<std::string>();
    Ref<SceneNode> Partner;
    std::function<void()> EachFrame;

private:
    void Update() override {
        *Diary += "update ";
        if (EachFrame)
            EachFrame();
    }
};

const Template<Witness> Pair("Witness", [](SceneNode& node) -> Witness& {
    auto& witness = node.Add<Witness>();
    witness.Partner = node.AddChild("Partner").SetLocalPosition({3, 4});
    return witness;
});

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_LT(glm::distance(actual, expected), 1e-3f) << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST_F(Scene, MomentsComeInOrderOnceATemplateIsWhole) {
    SceneNode& parent = Scenes::NewNode("Parent").SetActive(false);
    const Ref<Witness> witness = Pair.Instantiate(parent);
    const auto diary = witness->Diary;
    // The parent is hidden, so this frame must add nothing after the create.
    RunFrames();
    parent.SetActive(true);
    RunFrames();
    Loop.SetPaused(true);
    // Asking again for the same state must not be told twice, so the diary holds one pause.
    Loop.SetPaused(true);
    Loop.SetPaused(false);
    // The second Destroy meets a node that is already going with its parent, and must add no
    // second disable or destroy. The ref tests false at once, though the objects can still be
    // reached inside the handler. After the frames the same ref throws.
    witness->EachFrame = [&] {
        parent.Destroy();
        witness->Node().Destroy();
        EXPECT_FALSE(witness);
        EXPECT_EQ(witness->Partner->Path(), "Parent/Witness/Partner");
    };
    RunFrames(2);
    EXPECT_EQ(*diary, "create(wired) enable start update pause resume update disable destroy ");
    EXPECT_THROW(witness->Node(), DeadReference);
}

TEST_F(Scene, AChildThatItsParentsHandlerHidesOrMovesStillHearsOfIt) {
    struct Meddler : Component {
        void OnEnable() override { Meddle(); }
        void OnDisable() override { Meddle(); }
        // Does nothing at first, because calling an empty std::function would throw if the handler
        // ran before a test sets it.
        std::function<void()> Meddle = [] {};
    };
    SceneNode& shown = Scenes::NewNode("Shown");
    SceneNode& hidden = Scenes::NewNode("Hidden").SetActive(false);
    // Each case says whether the parent gets shown, and what its handler does to the child
    // meanwhile. With false the parent starts active, and hiding it runs OnDisable, which hides or
    // moves the child; the child must end up inactive all the same.
    const std::pair<bool, std::function<void(SceneNode&)>> cases[] = {
        {false, [](SceneNode& child) { child.SetActive(false); }},
        {false, [&](SceneNode& child) { child.SetParent(hidden); }},
        {true, [&](SceneNode& child) { child.SetParent(shown); }},
    };
    for (const auto& [show, meddle] : cases) {
        SceneNode& parent = Scenes::NewNode("Parent").SetActive(!show);
        Witness& child = Pair.Instantiate(parent);
        auto& meddler = parent.Add<Meddler>();
        meddler.Meddle = std::bind_front(meddle, std::ref(child.Node()));
        parent.SetActive(show);
        // The bound call holds a plain reference to the child's node, so it is dropped before the
        // parent can be disabled again.
        meddler.Meddle = [] {};
        EXPECT_EQ(child.IsActiveAndEnabled(), show);
    }
}

TEST_F(Scene, AFailingUpdateIsCountedAndTheFrameGoesOn) {
    Pair.Instantiate().EachFrame = [] { Ref<SceneNode>()->Name(); };
    const Witness& next = Pair.Instantiate();
    RunFrames();
    EXPECT_THAT(*next.Diary, testing::EndsWith("update "));
    ExpectedUncaught = 1;
}

TEST_F(Scene, ReparentingKeepsTheWorldOrTheLocalPlacement) {
    SceneNode& rig = Scenes::NewNode("Rig").SetLocalPosition({10, 0}).SetLocalAngle(90).SetLocalScale(2);
    SceneNode& node = Scenes::NewNode("Node").SetLocalPosition({1, 0}).SetLocalEuler({20, 30, 40});
    node.SetParent(rig, Keep::Local);
    // The local (1, 0) is scaled by 2 to (2, 0), turned by 90 degrees to (0, 2) and moved by the
    // rig to (10, 2).
    ExpectNear(node.Position(), {10, 2, 0});
    rig.SetLocalPosition({0, 0});
    // Without Keep::Local the world placement stays, so the rig's scale of 2 moves into the node's
    // own scale.
    node.SetParent(nullptr);
    ExpectNear(node.Position(), {0, 2, 0});
    ExpectNear(node.LocalScale(), Vec3(2));
    ExpectNear(node.SetParent(rig).LocalEuler(), {20, 30, 40});
    // The node is below the rig by now, so this would close a circle.
    EXPECT_THROW(rig.SetParent(node), std::logic_error);
}

TEST_F(Scene, ADuplicatePointsIntoItsOwnTree) {
    const Witness& copy = Duplicate(Pair.Instantiate());
    EXPECT_EQ(copy.Partner->Parent(), &copy.Node());
    ExpectNear(copy.Partner->Position(), {3, 4, 0});
}

TEST_F(Scene, ALoadAskedFromATweenWaitsForTheFramesEndAndSparesKeptNodes) {
    Ref<SceneNode> first, kept;
    // The place in the list is the scene's index: 0 makes First, 1 leaves its root empty.
    Loop.Launch({.Scenes = {[&](SceneNode& root) { first = root.AddChild("First"); }, [](SceneNode&) {}},
                 .BeforeFirstScene = [&] { Scenes::KeepAcrossLoads(kept = Scenes::NewNode("Kept")); }});
    Tween::Scale(first, 2, 0).OnComplete({first, [&] { Scenes::Load(1); }});
    // Still running when its target goes with the old scene, which must do no harm.
    Tween::Scale(first, 3, 1).Loops(Tween::Forever);
    RunFrames(2);
    EXPECT_EQ(Scenes::CurrentIndex(), 1);
    EXPECT_TRUE(kept && !first);

    const Ref<SceneLoad> load = Scenes::LoadInBackground(0);
    // Held back, the load stops at 0.9 however many frames pass; once allowed, it finishes within
    // one frame and its ref dies.
    load->AllowActivation = false;
    RunFrames(5);
    EXPECT_EQ(load->Progress, 0.9f);
    load->AllowActivation = true;
    RunFrames();
    EXPECT_TRUE(first && !load);
}

TEST_F(Scene, FindActiveListsWhatFindAllDoesOnShownNodesAndNothingElse) {
    Ref<Witness> gone;
    Loop.Launch({.Scenes = {[&](SceneNode& root) {
                     SceneNode& hidden = root.AddChild("Hidden");
                     hidden.AddChild("InHidden").Add<Witness>();
                     hidden.SetActive(false);
                     root.AddChild("Shown").AddChild("Below").Add<Witness>();
                     gone = root.AddChild("Gone").Add<Witness>();
                     root.Add<Witness>();
                 }},
                 .BeforeFirstScene = [] { Scenes::KeepAcrossLoads(Scenes::NewNode("Kept").Add<Witness>().Node()); }});
    RunFrames();
    gone->DestroyComponent();

    std::vector<Ref<Witness>> shown;
    for (const Ref<Witness>& witness : Scenes::FindAll<Witness>())
        if (witness->Node().IsActiveInHierarchy())
            shown.push_back(witness);
    const auto found = Scenes::FindActive<Witness>();
    EXPECT_EQ(found, shown);
    std::vector<std::string> names;
    for (const Ref<Witness>& witness : found)
        names.push_back(witness->Node().Name());
    // The root's witness was added last but comes before the one below it, so the order follows
    // the tree. The root's name is left open.
    EXPECT_THAT(names, testing::ElementsAre("Kept", testing::_, "Below"));
}

} // namespace
} // namespace engine
