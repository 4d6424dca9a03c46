/*
 * Builds small scenes, or fills draw lists by hand, and checks the shapes that come out: their
 * order, corners, picture coordinates, state and number of draw calls. Scene tests put renderers
 * under a root node in front of one camera, let the loop draw a frame and read the resulting list.
 * The others call the list directly, where a clip or mask that is pushed applies to what is added
 * after it. Pictures are told apart by name, since they are given no image.
 */
#include "engine/render/DrawList.h"

#include "engine/base/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

Sprite Blank(std::string name, SliceBorder border = {}) {
    return Sprite({.Name = std::move(name), .PixelSize = Vec2(100), .Border = border});
}

class DrawListTest : public support::EngineTest {
protected:
    // The camera looks along positive z from -10, so a greater z is farther away and is drawn
    // earlier among equals.
    Camera& Eye = Scenes::NewNode("Camera").SetPosition({0, 0, -10}).Add<Camera>();
    SceneNode& Root = Scenes::NewNode("Root");

    // The node and its picture share a name, so the names that Drawn gives tell which nodes were
    // drawn.
    static SpriteRenderer& Put(SceneNode& parent, const char* name, int order = 0, float z = 0) {
        return parent.AddChild(name).SetLocalPosition({0, 0, z}).Add<SpriteRenderer>(Blank(name), order);
    }

    // Draws a frame and names its shapes from the first drawn to the last, that is from the back
    // to the front.
    std::vector<std::string> Drawn() {
        std::vector<std::string> names;
        for (const DrawList::Shape& shape : Loop.Draw().Shapes())
            names.push_back(shape.Picture.Name());
        return names;
    }
};

TEST_F(DrawListTest, SortsByLayerOrderDistanceAndAgeWithGroupsAsOne) {
    // The layer is compared before the order: with order -5 this still comes last.
    Put(Root, "upper layer", -5).SortingLayer = 1;
    SpriteRenderer& older = Put(Root, "older");
    Put(Root, "younger");
    Put(Root, "far", 0, 3);
    // Order outweighs distance: at z 5 this is the farthest of all, yet it follows the group,
    // whose order is 1.
    Put(Root, "above the group", 2, 5);
    SceneNode& group = Root.AddChild("Group");
    // Outside the group only this order counts. The 100 and -100 of its children sort them among
    // themselves, and the 500 inside the inner group does not lift it above "group top".
    group.Add<SortingGroup>().SortingOrder = 1;
    SpriteRenderer& top = Put(group, "group top", 100);
    Put(group, "group bottom", -100);
    SceneNode& inner = group.AddChild("Inner");
    inner.Add<SortingGroup>();
    Put(inner, "nested", 500);

    EXPECT_THAT(Drawn(), ElementsAre("far", "older", "younger", "group bottom", "nested", "group top",
                                     "above the group", "upper layer"));

    // The order is kept from frame to frame, and follows what changes.
    EXPECT_THAT(Drawn(), ElementsAre("far", "older", "younger", "group bottom", "nested", "group top",
                                     "above the group", "upper layer"));
    // At z 4 this node is now behind "far" at z 3, and -200 puts "group top" below the -100 of
    // "group bottom", so both changes must show in the next frame.
    older.Node().SetLocalPosition({0, 0, 4});
    top.SortingOrder = -200;
    EXPECT_THAT(Drawn(), ElementsAre("older", "far", "younger", "group top", "group bottom", "nested",
                                     "above the group", "upper layer"));
}

// The two cameras see different layers, and the one with the lower depth draws first. So "other"
// comes before "main" although its order is 9: orders are compared within one camera.
TEST_F(DrawListTest, EachCameraDrawsWhatItCanSee) {
    Eye.CullingMask = 1;
    Camera& earlier = Scenes::NewNode("Earlier").SetPosition({0, 0, -10}).Add<Camera>();
    earlier.Depth = -1;
    // The mask has a bit for each layer: 1 is layer 0, where new nodes are, and 1 << 3 is the
    // layer 3 given to "other".
    earlier.CullingMask = 1 << 3;
    Put(Root, "main");
    Put(Root, "other", 9).Node().SetLayer(3);
    // The camera stands at z -10, so -11 is behind it.
    Put(Root, "behind", 0, -11);
    Put(Root, "aside").Node().SetPosition({50, 0});
    Put(Root, "hidden").Node().SetActive(false);
    Put(Root, "destroyed").Node().Destroy();
    // An entirely clear colour leaves nothing to see, and the shape is left out of the list.
    Put(Root, "clear").SetColor(Color::Clear());

    EXPECT_THAT(Drawn(), ElementsAre("other", "main"));
}

TEST_F(DrawListTest, CameraConversionsAgreeWithWhatIsDrawn) {
    const Vec3 world(1, -2, 3);
    Eye.Node().SetPosition({0.5f, 1, -10}).SetEuler({5, -4, 20});
    // The picture is one unit wide and centred on its node, so moving the node by half a unit each
    // way puts the first corner exactly on the world point.
    Put(Root, "dot").Node().SetPosition(world + Vec3(0.5f, 0.5f, 0));
    for (const bool orthographic : {true, false}) {
        Eye.Orthographic = orthographic;
        const Vec3 screen = Eye.WorldToScreen(world);
        const DrawList& list = Loop.Draw();
        const Vec3 corner = list.VerticesOf(list.Shapes()[0])[0].Position;

        // Corners are kept before the division for perspective, with the divisor in z, so x and y
        // must be divided by it to give a place on the screen.
        EXPECT_LT(glm::distance(Vec2(corner) / corner.z, Vec2(screen)), 0.01f);
        // The screen point carries its depth in z. Without it the way back to one world point
        // would not be determined.
        EXPECT_LT(glm::distance(Eye.ScreenToWorld(screen), world), 1e-4f);
        EXPECT_LT(glm::distance(Eye.ScreenPointToRay(screen).Hit(world).value(), world), 1e-4f);
    }
}

TEST_F(DrawListTest, ModesAndFillsCutTheRectangle) {
    // The first quad: where it is, and what it shows.
    struct Case {
        const char* Name;
        SpriteStyle Style;
        Vec2 Size;
        int Quads;
        Rect Place;
        Vec2 UvFrom, UvTo;
    };
    // In "corners stay round" the two borders need 25 + 25 = 50 but the height is 20, so they
    // shrink by 20 / 50 to 10 in both directions, and with no middle row left there are 3 * 2 = 6
    // quads. "Tiled" covers 250 with tiles of 100, the third cut to 50. "From the top" keeps a
    // quarter of 40, from y 30 to 40, with the matching top quarter of the picture.
    const Case cases[] = {
        {"sliced", {.Mode = DrawMode::Sliced}, {400, 200}, 9, {{0, 0}, {25, 25}}, {0, 0}, {.25f, .25f}},
        {"corners stay round", {.Mode = DrawMode::Sliced}, {400, 20}, 6, {{0, 0}, {10, 10}}, {0, 0}, {.25f, .25f}},
        {"tiled", {.Mode = DrawMode::Tiled}, {250, 50}, 3, {{0, 0}, {100, 50}}, {0, 0}, {1, .5f}},
        {"flipped", {.FlipX = true}, {40, 40}, 1, {{0, 0}, {40, 40}}, {1, 0}, {0, 1}},
        {"from the top",
         {.Fill = {FillMethod::Vertical, .25f, FillOrigin::Top}},
         {40, 40},
         1,
         {{0, 30}, {40, 40}},
         {0, .75f},
         {1, 1}},
    };
    for (Case test : cases) {
        SCOPED_TRACE(test.Name);
        DrawList list;
        // Makes a border of 25 pixels 25 units wide in the rectangles used here. The loop variable
        // is a copy, so the table stays as it is.
        test.Style.BorderScale = 100;
        list.AddSprite(Mat4(1), Blank("", {25, 25, 25, 25}), {{}, test.Size}, test.Style);
        ASSERT_EQ(list.Shapes().size(), 1u);
        const auto corners = list.VerticesOf(list.Shapes()[0]);
        EXPECT_EQ(std::ssize(corners), 4 * test.Quads);
        // A quad has four vertices in a row, and its first and third are opposite corners, which
        // together give its place and its part of the picture.
        EXPECT_LT(glm::distance(Vec4(Vec2(corners[0].Position), Vec2(corners[2].Position)),
                                Vec4(test.Place.Min, test.Place.Max)),
                  1e-4f);
        EXPECT_LT(glm::distance(Vec4(corners[0].Uv, corners[2].Uv), Vec4(test.UvFrom, test.UvTo)), 1e-5f);
    }
}

// Everything that a renderer reads of a list.
void ExpectSameList(const DrawList& built, const DrawList& copied) {
    // An assertion that stops here, since the loop uses one index for both lists.
    ASSERT_EQ(built.Shapes().size(), copied.Shapes().size());
    for (std::size_t i = 0; i < built.Shapes().size(); ++i) {
        const DrawList::Shape& one = built.Shapes()[i];
        const DrawList::Shape& other = copied.Shapes()[i];
        EXPECT_EQ(one.Picture, other.Picture);
        // A shape is looked up through the list that holds it, because the state, vertices and
        // indices belong to that list.
        EXPECT_TRUE(built.StateOf(one) == copied.StateOf(other));
        EXPECT_TRUE(std::ranges::equal(built.VerticesOf(one), copied.VerticesOf(other)));
        EXPECT_TRUE(std::ranges::equal(built.IndicesOf(one), copied.IndicesOf(other)));
    }
}

// Every frame is built twice, once anew and once through memos that live across the frames. The
// steps change place, colour, clip, content and fill in turn, so a memo that missed one of them
// would copy something outdated and the lists would differ.
TEST_F(DrawListTest, WhatAMemoCopiesIsWhatBuildingAnewGives) {
    const Sprite panel = Blank("panel", {25, 25, 25, 25});
    std::vector<DrawList::Quad> letters = {{Blank("a"), {{0, 0}, {10, 10}}, Color::Black()},
                                           {Blank("b"), {{10, 0}, {20, 10}}, Color::White()}};
    struct Frame {
        const char* Name;
        Mat4 Place = Mat4(1);
        SpriteStyle Style = {.Mode = DrawMode::Sliced, .BorderScale = 100};
        Rect Clip = {Vec2(0), Screen::Size()};
        bool LettersChange = false;
    };
    Mat4 moved(1);
    // The fourth column of a matrix holds the translation, here 30 to the right.
    moved[3] = Vec4(30, 0, 0, 1);
    const Frame frames[] = {
        {"first"},
        {"the same again"},
        {"moved", moved},
        {"recoloured", moved, {.Tint = Color::Black(), .Mode = DrawMode::Sliced, .BorderScale = 100}},
        {"clipped away", moved, {}, {{-50, -50}, {-40, -40}}},
        {"shown again", moved},
        {"other letters in the same place", moved, {}, {Vec2(0), Screen::Size()}, true},
        {"a radial fill", moved, {.Fill = {FillMethod::Radial, .3f}}},
    };
    DrawList::Memo sprite, quads;
    for (const Frame& frame : frames) {
        SCOPED_TRACE(frame.Name);
        if (frame.LettersChange) {
            // The letters change inside the same vector, so the memo has to be told to forget them
            // before the next AddQuads.
            letters[0].Local.Max.x = 5;
            quads.Forget();
        }
        DrawList built, copied;
        for (DrawList* list : {&built, &copied}) {
            list->PushClip(frame.Clip);
            // A quad ahead of the rest keeps the copied shapes from starting at the beginning of
            // the list, so copying must fit them to where they land.
            list->AddSprite(Mat4(1), Sprite::White(), {{}, Vec2(5)});
        }
        built.AddSprite(frame.Place, panel, {{}, {400, 200}}, frame.Style);
        copied.AddSprite(sprite, frame.Place, panel, {{}, {400, 200}}, frame.Style);
        built.AddQuads(frame.Place, letters, {.Fill = true});
        copied.AddQuads(quads, frame.Place, letters, {.Fill = true});
        ExpectSameList(built, copied);
    }

    // Quads changed in place are not noticed: the memo holds the letters as they were.
    letters[0].Local.Max.x = 10;
    DrawList stale;
    stale.AddQuads(quads, moved, letters, {.Fill = true});
    // The second vertex is at the right edge of the first letter: 30 from the move plus the 5 that
    // the memo holds. Built anew with the width of 10 it would be at 40.
    EXPECT_EQ(stale.VerticesOf(stale.Shapes()[0])[1].Position.x, 35);
}

TEST_F(DrawListTest, NoMixOfLooksAndMasksTakesMoreThanTenCalls) {
    DrawList list;
    for (int i = 0; i < 100; ++i) {
        // Each mask has another size, from 900 to 999, and the finish changes with each shape, so
        // neighbours in the list share neither mask nor look and would need a call each if they
        // were not joined.
        list.PushMask(Mat4(1), Sprite::Disc(), {{}, Vec2(900 + i)});
        list.AddSprite(Mat4(1), Sprite::White(), {{}, Screen::Size()}, {.Looks = {.Finish = Finish(i % 3)}});
        list.PopMask();
    }
    EXPECT_LE(list.DrawCalls(), 10);
}

TEST_F(DrawListTest, AFoldedSheetShowsItsBackWhereItHasTurnedOver) {
    MeshRenderer& sheet = Root.Add<MeshRenderer>().SetGrid(Blank("front"), {4, 1});
    sheet.Back = {.Picture = Blank("back")};
    EXPECT_THAT(Drawn(), ElementsAre("front"));
    // Mirrors what lies right of zero onto the left. Those cells now wind the other way round,
    // which is what makes their back show, while the left half stays as it was.
    sheet.Deform([](MeshVertex& vertex) { vertex.Position.x = -std::abs(vertex.Position.x); });
    EXPECT_THAT(Drawn(), ElementsAre("front", "back"));
}

TEST_F(DrawListTest, ALineSurvivesRepeatedPointsAndHairpins) {
    LineRenderer& line = Root.Add<LineRenderer>().SetWidth(0.2f);
    // The repeated point makes a piece of no length, which has no direction, and the last point
    // turns almost straight back, where a pointed joint would shoot far out.
    line.Points = {{0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {0, 0.001f, 0}};
    line.Style.Picture = Blank("rope");
    line.Style.Tiled = true;
    const DrawList& list = Loop.Draw();
    ASSERT_EQ(list.Shapes().size(), 1u);
    // The line runs about 1 unit out and 1 back, and a square picture on a band 0.2 wide repeats
    // every 0.2 units: 2 / 0.2 = 10 tiles with four vertices each.
    EXPECT_GE(list.Shapes()[0].VertexCount, 4 * 10);
    // The turn is at x 1 and half the width is 0.1, so 1.25 leaves room for a round end but not
    // for a spike.
    EXPECT_LT(list.BoundsOf(list.Shapes()[0]).Max.x, Eye.WorldToScreen({1.25f, 0}).x);
}

// A band that a line has built is drawn again as it was while its points and its look stay, and built anew when
// either changes.
TEST_F(DrawListTest, ALineIsBuiltAnewWhenItsPointsOrItsLookChange) {
    LineRenderer& line = Root.Add<LineRenderer>().SetWidth(0.2f);
    line.Points = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
    // Copies the vertices out of the list, so that a later frame can be compared with an earlier
    // one whatever the loop does with its list.
    const auto drawn = [&] {
        const DrawList& list = Loop.Draw();
        EXPECT_EQ(list.Shapes().size(), 1u);
        const DrawList::Shape& band = list.Shapes().front();
        const auto vertices = list.VerticesOf(band);
        return std::pair(std::vector(vertices.begin(), vertices.end()), list.BoundsOf(band));
    };
    const auto [first, firstBounds] = drawn();
    EXPECT_EQ(drawn().first, first);

    line.Points[2].y = 1;
    const auto [bent, bentBounds] = drawn();
    // The last point rose by 1, so the band must rise by more than half a unit does on the screen.
    // The difference of two converted points turns that length into screen units.
    EXPECT_GT(bentBounds.Max.y, firstBounds.Max.y + Eye.WorldToScreen(Vec2(0, 0.5f)).y - Eye.WorldToScreen(Vec2()).y);

    line.SetColor(Color::Black());
    const auto [black, blackBounds] = drawn();
    EXPECT_EQ(blackBounds, bentBounds);
    ASSERT_EQ(black.size(), bent.size());
    // The low 24 bits of the packed tint hold the colour and the top byte the alpha, which is
    // masked off.
    EXPECT_EQ(black.front().Tint & 0xFFFFFFu, 0u) << "Red, green and blue are all gone";
}

TEST_F(DrawListTest, ATrailIsAsLongAsItsLifetimeAndThenFades) {
    TrailRenderer& trail = Root.Add<TrailRenderer>();
    trail.Lifetime = 0.5f;
    for (int frame = 1; frame <= 60; ++frame) {
        // The node moves a thirtieth of a unit a frame and reaches 2 after 60 frames, a second.
        // Half a second of lifetime is then 1 unit, so the oldest point left is near x 1.
        Root.SetPosition({frame / 30.0f, 0});
        RunFrames();
    }
    EXPECT_FLOAT_EQ(trail.Points().front().x, 2);
    EXPECT_NEAR(trail.Points().back().x, 1, 0.01f);
    trail.Emitting = false;
    // Slightly more than the lifetime, so the last point laid has expired too.
    RunSeconds(0.6);
    EXPECT_TRUE(Drawn().empty());
}

TEST_F(DrawListTest, ParticlesKeepToTheirScheduleAndLeaveChanceAlone) {
    // A copy of the shared generator. At the end both give their next bits, which agree only if
    // the particles drew nothing from the shared one.
    Random untouched = Chance();
    auto& puff = Root.Add<ParticleSystem>(ParticleSettings{.Bursts = {{.Min = 10}}, .Lifetime = 0.5f});
    auto& rain = Root.AddChild("Rain").Add<ParticleSystem>(
        ParticleSettings{.Duration = 0.25f, .Loop = true, .Rate = 20, .Lifetime = 9});
    puff.Play();
    RunSeconds(0.3);
    EXPECT_EQ(puff.Count(), 10);
    RunSeconds(1.72);
    EXPECT_FALSE(puff.IsPlaying());
    // 0.3 + 1.72 seconds at 20 a second give 40.4, so 40 are out. The 0.25 second cycle has
    // started over eight times by then without losing or doubling any, and with a lifetime of 9
    // none has gone.
    EXPECT_EQ(rain.Count(), 40);

    std::set<int> counts;
    // The upper end is left out: 3 to 6 gives 3, 4 or 5. Fifty bursts make it very unlikely that
    // one of them does not turn up.
    puff.Settings().Bursts = {{3, 6}};
    for (int i = 0; i < 50; ++i) {
        // Clearing first makes the count that of a single burst.
        puff.Clear();
        puff.EmitBurst();
        counts.insert(puff.Count());
    }
    EXPECT_THAT(counts, ElementsAre(3, 4, 5));
    EXPECT_EQ(Chance().Bits(), untouched.Bits());
}

} // namespace
} // namespace engine
