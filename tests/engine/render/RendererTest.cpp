/*
 * Draws lists with the renderer and checks the pixels that come back, for looks, masks and clips
 * as well as for what the renderer saves by not drawing, decoding or holding more than it needs.
 * Most of these tests fill one shared list, render it and probe single pixels; others compare two
 * whole bitmaps, allowing a difference of 1 in a channel for rounding. The last tests leave the
 * renderer out and drive the decoder and the atlas themselves, with a storage that merely records
 * what it is told. List coordinates and probes count y upwards from the bottom, while bitmap rows
 * run from the top down.
 */
#include "engine/render/Camera.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/backend/Atlas.h"
#include "engine/text/TextLayout.h"
#include "support/RenderTest.h"

namespace engine {
namespace {

using support::LooksLike;

constexpr Color Red{1, 0, 0};
constexpr Color Blue{0, 0, 1};
constexpr Color Grey{0.5f, 0.5f, 0.5f};

// Calls paint for each pixel with y counted from the top row. Channels must stay between 0 and 1,
// since they are scaled by 255 and cut to a byte: 0.5 becomes 127.
template <class Paint>
Bitmap Painted(Vec2i size, Paint paint) {
    Bitmap image(size);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const Color color = paint(x, y);
            std::ranges::copy(std::array{color.R * 255, color.G * 255, color.B * 255, color.A * 255}, image.At(x, y));
        }
    }
    return image;
}

Bitmap Solid(Color color, int side = 14) {
    return Painted(Vec2i(side), [&](int, int) { return color; });
}

class RendererTest : public support::RenderTest {
protected:
    void Add(const Sprite& sprite, Rect place, const SpriteStyle& style = {}) {
        List.AddSprite(Mat4(1), sprite, place, style);
    }

    // Shapes stay in the list after a render, so a test that wants a new frame has to clear it
    // first.
    DrawList List;
};

TEST_F(RendererTest, ImagesAreUprightAndNeitherBleedNorAlias) {
    // The upper seven rows are red, so red must appear at the top of the square, where y is large.
    Add(Sprite::FromPixels(Painted({14, 14}, [](int, int y) { return y < 7 ? Red : Blue; })), {{0, 0}, {400, 400}});
    Add(Sprite::FromPixels(Solid(Color::White())), {{500, 0}, {900, 400}});
    const auto checks = [](int x, int y) { return (x + y) % 2 ? Color::White() : Color::Black(); };
    // About seven pixels of the image fall on one of the screen. Averaged they are grey, while
    // taking single ones would leave black and white specks.
    Add(Sprite::FromPixels(Painted({256, 256}, checks)), {{0, 500}, {37, 537}});
    // The colour of a clear pixel must not tinge its neighbour.
    Add(Sprite::FromPixels(Painted({2, 1}, [](int x, int) { return x ? Red.WithAlpha(0) : Blue; })),
        {{0, 600}, {400, 700}});
    Render(List);

    EXPECT_THAT(PixelAt(0, 399), LooksLike(Red));
    EXPECT_THAT(PixelAt(399, 0), LooksLike(Blue));
    EXPECT_THAT(PixelAt(500, 399), LooksLike(Color::White()));
    EXPECT_THAT(PixelAt(899, 0), LooksLike(Color::White()));
    for (int x = 0; x < 37; ++x)
        EXPECT_THAT(PixelAt(x, 510), LooksLike(Grey));
    // Halfway between the blue pixel and the clear one. Mixed with colours weighted by alpha this
    // is half blue on black; unweighted, the hidden red would show.
    EXPECT_THAT(PixelAt(200, 650), LooksLike(Blue * 0.5f));
}

// The blue strip comes first because what follows is blended with it: half red over it gives {0.5,
// 0, 0.5}, and red added to it {1, 0, 1}.
TEST_F(RendererTest, BlendsClipsAndFills) {
    Add(Sprite::White(), {{0, 0}, {1080, 100}}, {.Tint = Blue});
    Add(Sprite::White(), {{0, 0}, {100, 100}}, {.Tint = Red.WithAlpha(0.5f)});
    Add(Sprite::White(), {{100, 0}, {200, 100}}, {.Tint = Red, .Looks = {.Additive = true}});
    // Cuts the white rectangle from 200 to 400 down to the pixels 300 to 349. The probes at 299,
    // 300, 349 and 350 check both edges to the pixel.
    List.PushClip({{300, 0}, {350, 100}});
    Add(Sprite::White(), {{200, 0}, {400, 100}});
    List.PopClip();
    // A quarter turn from the top, clockwise about the centre {550, 50}, fills the upper right
    // quarter. So {598, 98} is white, while {545, 90} to its left and {590, 45} below it stay
    // blue.
    Add(Sprite::White(), {{500, 0}, {600, 100}}, {.Fill = {FillMethod::Radial, 0.25f, FillOrigin::Top}});
    Render(List);

    EXPECT_THAT(PixelAt(50, 50), LooksLike(Color{0.5f, 0, 0.5f}));
    EXPECT_THAT(PixelAt(150, 50), LooksLike(Color{1, 0, 1}));
    for (const auto& [x, y, white] : {std::tuple(299, 50, false),
                                      {300, 50, true},
                                      {349, 50, true},
                                      {350, 50, false},
                                      {598, 98, true},
                                      {545, 90, false},
                                      {590, 45, false}})
        EXPECT_THAT(PixelAt(x, y), LooksLike(white ? Color::White() : Blue)) << x;
}

TEST_F(RendererTest, MasksAddUpWithinTheirRange) {
    // Half the height is 960 and the centre is at {540, 960}, so one world unit is one pixel with
    // the origin at the bottom left, and positions below can be read as pixels.
    Scenes::NewNode("Camera").SetPosition({540, 960, -10}).Add<Camera>().OrthographicSize = 960;
    // The mask reaches up to its own order and no further, so that each sheet meets the masks
    // meant for it.
    const auto mask = [](float x, int order) {
        Scenes::NewNode("Mask").SetPosition({x, 500}).SetLocalScale(100).Add<SpriteMask>(Sprite::Disc()).Range = {
            0, order - 1, order};
    };
    const auto sheet = [](Color color, int order, MaskInteraction masking) {
        Scenes::NewNode("Sheet")
            .SetLocalScale(5000)
            .Add<SpriteRenderer>(Sprite::White(), order)
            .SetColor(color)
            .Masking = masking;
    };
    sheet(Blue, 1, MaskInteraction::VisibleOutside);
    mask(700, 1);
    sheet(Red, 2, MaskInteraction::VisibleInside);
    mask(100, 2);
    mask(300, 2);
    // No mask reaches order 3, so this sheet, shown inside masks, appears nowhere. If it did, it
    // would cover the others with grey.
    sheet(Grey, 3, MaskInteraction::VisibleInside);
    RenderScene();

    // At 100 and 300 either mask of order 2 lets red through, and 200 between them stays blue. At
    // 700 the first mask cuts a hole in the blue sheet but does not open the red one, so the
    // background shows.
    for (const auto& [x, color] : {std::pair(100, Red), {200, Blue}, {300, Red}, {700, Color::Black()}, {900, Blue}})
        EXPECT_THAT(PixelAt(x, 500), LooksLike(color)) << x;
}

// Quads are cut down to where their image is not clear, to their clip, and to what no opaque cover hides, which must
// change no pixel. A mesh is drawn whole, so the same frame drawn as meshes tells what it should look like.
TEST_F(RendererTest, QuadsCutDownDrawWhatWholeOnesDo) {
    // The ring ends 14 from the centre at 19.5, which leaves a clear margin of about 5 pixels on
    // each side that can be cut off. The clear pixels are blue, so that a wrongly cut or blended
    // edge would show.
    const Sprite ring = Sprite::FromPixels(Painted({40, 40}, [](int x, int y) {
        const float radius = glm::length(Vec2(x, y) - 19.5f);
        return radius > 8 && radius < 14 ? Red.WithAlpha(0.8f) : Blue.WithAlpha(0);
    }));
    const Sprite cover = Sprite::FromPixels(Solid(Grey));
    const auto frame = [&](bool asMeshes) {
        const auto add = [&](const Mat4& at, const Sprite& sprite, Rect place) {
            if (!asMeshes)
                return List.AddSprite(at, sprite, place);
            // The corners run round the rectangle from its lower left, with the picture
            // coordinates to match, and two triangles share the diagonal from the first to the
            // third.
            const std::array corners = {
                MeshVertex{Vec3(place.Min, 0), {0, 0}}, MeshVertex{{place.Max.x, place.Min.y, 0}, {1, 0}},
                MeshVertex{Vec3(place.Max, 0), {1, 1}}, MeshVertex{{place.Min.x, place.Max.y, 0}, {0, 1}}};
            List.AddMesh(at, sprite, corners, std::array<std::uint16_t, 6>{0, 1, 2, 0, 2, 3});
        };
        List.Clear();
        add(Mat4(1), ring, {{0, 0}, {400, 400}});
        // Turned about the origin of the list and not about its own middle: the centre {750, 50}
        // comes to about {634, 403}, which is on the screen.
        add(glm::rotate(Mat4(1), 0.5f, Vec3(0, 0, 1)), ring, {{600, -100}, {900, 200}});
        List.PushClip({{100, 500}, {250, 700}});
        add(Mat4(1), ring, {{0, 450}, {400, 850}});
        List.PopClip();
        // A plane that a camera with perspective sees at a distance, and one that it sees aslant.
        Mat4 perspective(1);
        // Makes every point be divided by 2, so the rectangle is seen at half its size, from {50,
        // 500} to {350, 1300}.
        perspective[3][3] = 2;
        List.SetView(perspective);
        add(Mat4(1), ring, {{100, 1000}, {700, 2600}});
        // The divisor now grows with y, from 2 + 0.4 = 2.4 at 1000 to 2 + 1.04 = 3.04 at 2600, so
        // the upper edge is narrower than the lower and a cut must follow the slant.
        perspective[1][3] = 0.0004f;
        List.SetView(perspective);
        add(Mat4(1), ring, {{100, 1000}, {700, 2600}});
        // The view holds for all that is added after it, so it is set back before the flat shapes.
        List.SetView(Mat4(1));
        // Hidden wholly, and in part.
        add(Mat4(1), ring, {{500, 350}, {600, 550}});
        // Added last and opaque, it hides the ring just before it wholly and the strip from y 300
        // to 400 of the first one.
        add(Mat4(1), cover, {{0, 300}, {1080, 600}});
        return Gpu->Capture(List, List.ScreenSize());
    };
    const Bitmap whole = frame(true);
    const Bitmap cut = frame(false);

    int differing = 0;
    for (std::size_t i = 0; i < whole.Pixels.size(); ++i)
        differing += std::abs(whole.Pixels[i] - cut.Pixels[i]) > 1;
    EXPECT_EQ(differing, 0);
    // PixelAt reads from Shot, which Capture does not fill by itself.
    Shot = cut;
    // 110 pixels below the centre of a ring enlarged ten times is 11 of its own pixels, between
    // the 8 and 14 where it is red.
    EXPECT_THAT(PixelAt(200, 90), LooksLike(Red * 0.8f));
    EXPECT_THAT(PixelAt(550, 450), LooksLike(Grey));
}

TEST_F(RendererTest, AFrameLikeTheOneShownIsNotDrawnAgain) {
    const Sprite video = Sprite::FromPixels(Solid(Red));
    const Viewport window{{}, {540, 960}};
    // Fills the list from scratch, so a frame with the same tint is alike in content but newly
    // built.
    const auto frame = [&](Color tint) {
        List.Clear();
        Add(video, {{0, 0}, {400, 400}}, {.Tint = tint});
    };
    frame(Blue);
    EXPECT_TRUE(Gpu->Render(List, window));
    // The steps build on one another, and each tells whether the next Render has to draw. New
    // pixels in a picture count as a change though the list is untouched, whereas a capture at
    // another size leaves the shown frame valid.
    for (const auto& [change, drawn] : std::initializer_list<std::pair<std::function<void()>, bool>>{
             {[] {}, false},
             {[&] { frame(Grey); }, true},
             {[&] { frame(Grey); }, false},
             {[&] { video.UpdatePixels(Solid(Blue)); }, true},
             {[&] { Gpu->Forget(); }, true},
             {[&] {
                  Gpu->Capture(List, {100, 100});
              },
              false},
         }) {
        change();
        EXPECT_EQ(Gpu->Render(List, window), drawn);
    }
    // The list is unchanged, but the window has another size and has to be filled anew.
    EXPECT_TRUE(Gpu->Render(List, {{}, {270, 480}}));
}

// Each frame is drawn again only where it differs from the one on show, which must look as the whole frame drawn afresh
// does: a patch that misses where a shape was leaves a trace of it.
TEST_F(RendererTest, AFrameIsDrawnAgainOnlyWhereItDiffers) {
    // A gradient over the whole screen, so that a patch drawn in the wrong place, or one that
    // leaves out the background, can be seen.
    const Sprite sky = Sprite::FromPixels(Painted({8, 64}, [](int x, int y) { return Color{x / 8.0f, y / 64.0f, 1}; }));
    const Sprite cloud = Sprite::FromPixels(Painted({40, 24}, [](int x, int y) {
        return Color::White().WithAlpha(Clamp01(1.2f - glm::length(Vec2(x - 20, (y - 12) * 1.6f)) / 20));
    }));
    const Sprite card = Sprite::FromPixels(Solid(Grey));
    // The defaults are the first frame. A step names what differs from them, so leaving a field
    // out sets it back.
    struct Scene {
        float Drift = 0;
        bool Extra = false;
        Color Tint = Red;
        float ClipTop = 700;
        bool Masked = false;
        Finish Sheen = Finish::Plain;
    };
    const auto frame = [&](const Scene& scene) {
        List.Clear();
        Add(sky, {{0, 0}, {1080, 1920}});
        Add(cloud, {{100 + scene.Drift, 1400}, {420 + scene.Drift, 1600}});
        Add(card, {{600, 200}, {900, 500}});
        if (scene.Extra)
            Add(Sprite::White(), {{650, 250}, {700, 300}}, {.Tint = Blue});
        Add(Sprite::White(), {{700, 300}, {800, 400}}, {.Tint = scene.Tint.WithAlpha(0.7f)});
        // Only the strip from y 600 to ClipTop of the second cloud shows. Lowering the top from
        // 700 to 650 moves no shape, yet the 50 rows it uncovers must be drawn again.
        List.PushClip({{0, 600}, {1080, scene.ClipTop}});
        Add(cloud, {{50, 550}, {1000, 800}});
        List.PopClip();
        if (scene.Masked)
            List.PushMask(Mat4(1), Sprite::Disc(), {{200, 900}, {500, 1200}});
        Add(Sprite::Named("icons/stickleback"), {{250, 950}, {450, 1150}}, {.Looks = {.Finish = scene.Sheen}});
        if (scene.Masked)
            List.PopMask();
    };
    const Viewport window{{}, {540, 960}};
    frame({});
    EXPECT_TRUE(Gpu->Render(List, window));
    EXPECT_EQ(Gpu->RedrawnShare(), 1);
    // What changes, and at most how much of the window it draws again.
    for (const auto& [scene, most] : std::initializer_list<std::pair<Scene, double>>{
             {{.Drift = 0.3f}, 0.05},
             {{.Drift = 0.3f}, 0},
             {{.Drift = 41.7f}, 0.05},
             {{.Drift = 41.7f, .Extra = true}, 0.015},
             {{.Drift = 41.7f, .Extra = true, .Tint = Blue}, 0.015},
             {{.Drift = 41.7f}, 0.015},
             {{.Drift = 41.7f, .ClipTop = 650}, 0.05},
             {{.Drift = 41.7f, .ClipTop = 650, .Masked = true}, 1},
             {{.Drift = 41.7f, .ClipTop = 650, .Masked = true}, 0},
             {{.Drift = 41.7f, .ClipTop = 650, .Sheen = Finish::Gold}, 1},
             {{.Drift = 41.7f, .ClipTop = 650, .Sheen = Finish::Gold}, 0.03},
         }) {
        // Time goes on between frames. That matters for the gold finish, whose last step repeats
        // the same scene and is still expected to draw.
        RunFrames();
        frame(scene);
        // A limit of 0 marks a scene equal to the one before it, for which Render must report that
        // nothing was drawn.
        EXPECT_EQ(Gpu->Render(List, window), most > 0) << scene.Drift;
        // The limits follow from the areas. The first cloud covers 320 * 200 of 1080 * 1920, about
        // 3 percent, and may redraw 5; the small square of 50 * 50 and the tinted one of 100 * 100
        // stay under 1.5.
        EXPECT_LE(Gpu->RedrawnShare(), most) << scene.Drift;
        const Bitmap shown = Gpu->Showing();
        // Draws the same list whole, apart from what is on show, as the measure for the patched
        // frame.
        const Bitmap whole = Gpu->Capture(List, window.Size);
        int differing = 0;
        for (std::size_t i = 0; i < whole.Pixels.size(); ++i)
            differing += std::abs(whole.Pixels[i] - shown.Pixels[i]) > 1;
        EXPECT_EQ(differing, 0) << scene.Drift << " " << scene.Extra << " " << scene.ClipTop;
    }
    // With the shown frame forgotten there is nothing to compare with, so the same list is drawn
    // in full.
    Gpu->Forget();
    EXPECT_TRUE(Gpu->Render(List, window));
    EXPECT_EQ(Gpu->RedrawnShare(), 1);
}

TEST_F(RendererTest, DecodesOnlyWhatIsNewAndOutlivesWhatIsBroken) {
    const Sprite video = Sprite::FromPixels(Solid(Red));
    // Stands for an image that cannot be read: it throws when the texture asks for its pixels.
    const auto fail = [](int) -> Bitmap { throw std::runtime_error("torn page"); };
    Add(video, {{0, 0}, {50, 50}});
    // Lies over the red picture, which must still show because a picture that failed draws nothing
    // visible.
    Add(Sprite({.Image = std::make_shared<Texture>(Vec2i(9), fail), .PixelSize = Vec2(9)}), {{0, 0}, {50, 50}});
    Render(List);
    Render(List);
    // One decode for each picture, the failed one included. The second render tries neither again,
    // which is also why the message is logged once.
    EXPECT_EQ(Gpu->DecodeCount(), 2);
    EXPECT_EQ(Log.Count("torn page"), 1);
    EXPECT_THAT(PixelAt(20, 20), LooksLike(Red));

    // The list still refers to the same picture, so the new pixels must show without adding it
    // again.
    video.UpdatePixels(Solid(Blue));
    Render(List);
    EXPECT_THAT(PixelAt(20, 20), LooksLike(Blue));
}

TEST_F(RendererTest, AnImageShownSmallIsDecodedAgainWhenItGrows) {
    const auto halves = [](int x, int) { return x < 32 ? Red : Blue; };
    const Sprite image = Sprite::FromPixels(Painted({64, 64}, halves));
    // At 8 pixels the image needs an eighth of its detail, and that is all the first render has to
    // keep.
    Add(image, {{0, 0}, {8, 8}});
    Render(List);
    List.Clear();
    Add(image, {{0, 0}, {64, 64}});
    Render(List);

    EXPECT_EQ(Gpu->DecodeCount(), 2);
    // Two pixels close to the border at 32. The small copy, stretched from 8 to 64, would blend
    // the colours from about 28 to 36, so clean ones here prove the finer decode.
    EXPECT_THAT(PixelAt(30, 30), LooksLike(Red));
    EXPECT_THAT(PixelAt(33, 30), LooksLike(Blue));
}

// The driver keeps a program's code and a target's pixels for as long as they live, so what the frames have long done
// without is given back, and made again when a frame wants it.
TEST_F(RendererTest, WhatFramesHaveLongDoneWithoutIsGivenBack) {
    // The mask makes the renderer need a further program and a target of its own, and the frame
    // without it does without both.
    const auto frame = [&](bool masked) {
        List.Clear();
        if (masked)
            List.PushMask(Mat4(1), Sprite::Disc(), {{100, 100}, {300, 300}});
        Add(Sprite::White(), {{0, 0}, {400, 400}}, {.Tint = Red});
        if (masked)
            List.PopMask();
    };
    frame(true);
    Render(List);
    const Renderer::Holdings masked = Gpu->Holds();
    EXPECT_EQ(masked.Targets, 1);
    // Three rounds of ten seconds, with a frame drawn in each, since it is by frames that do
    // without them that unused things are told.
    for (int second = 0; second < 30; second += 10) {
        RunSeconds(10);
        frame(false);
        Render(List);
    }
    EXPECT_LT(Gpu->Holds().Programs, masked.Programs);
    EXPECT_EQ(Gpu->Holds().Targets, 0);

    frame(true);
    Render(List);
    // The masked frame brings back exactly what was held before, no more and no less.
    EXPECT_EQ(Gpu->Holds(), masked);
    EXPECT_THAT(PixelAt(200, 200), LooksLike(Red));
    // Inside the square of the mask but about 127 from the centre of its disc, whose radius is
    // 100, so nothing is drawn there.
    EXPECT_THAT(PixelAt(110, 110), LooksLike(Color::Black()));
}

TEST_F(RendererTest, FullSizeImagesGetLayersOfTheirOwn) {
    Add(Sprite::White(), {{0, 0}, {10, 10}});
    Render(List);
    // Reaches in from the left, so that its last column is at x 99. The edges of both large images
    // are probed, where a neighbour in the atlas would bleed in.
    Add(Sprite::FromPixels(Solid(Red, 2048)), {{-1900, 100}, {100, 2100}});
    Add(Sprite::FromPixels(Solid(Blue, 2047)), {{200, 100}, {2200, 2100}});
    Render(List);
    const int decodes = Gpu->DecodeCount();
    Render(List);

    // If the large images pushed each other or the small one out, the repeated frame would have to
    // decode again.
    EXPECT_EQ(Gpu->DecodeCount(), decodes);
    EXPECT_THAT(PixelAt(5, 5), LooksLike(Color::White()));
    EXPECT_THAT(PixelAt(99, 100), LooksLike(Red));
    EXPECT_THAT(PixelAt(200, 100), LooksLike(Blue));
}

TEST_F(RendererTest, EveryLookDiffersFromEveryOtherAndStaysOffItsCorners) {
    const Look looks[] = {{},
                          {.Finish = Finish::Cardboard},
                          {.Finish = Finish::Foil},
                          {.Finish = Finish::Gold},
                          {.Finish = Finish::Raised},
                          {.Finish = Finish::Uncoloured},
                          {.Invert = true},
                          {.Fill = true},
                          {.Outline = true, .OutlineColor = Red, .OutlineWidth = 0.45f},
                          {.Shine = 0.5f},
                          Look::Shadow(Blue, 0.4f)};
    // Eleven looks of 96 take 1056 of the 1080 pixels across.
    constexpr int Side = 96;
    for (int i = 0; i < std::ssize(looks); ++i)
        Add(Sprite::Named("icons/stickleback"), {{i * Side, 0}, {(i + 1) * Side, Side}}, {.Looks = looks[i]});
    Render(List);

    for (int a = 0; a < std::ssize(looks); ++a) {
        // The corner of the picture is clear, and outlines, shadows and fills must not spread into
        // it.
        EXPECT_THAT(PixelAt(a * Side, 0), LooksLike(Color::Black())) << a;
        for (int b = 0; b < a; ++b) {
            int differing = 0;
            // Walks both squares in step: i % Side is the column and i / Side the row.
            for (int i = 0; i < Side * Side; ++i)
                differing += !testing::Value(PixelAt(a * Side + i % Side, i / Side),
                                             LooksLike(PixelAt(b * Side + i % Side, i / Side)));
            // More than a twentieth of the square, 460 of 9216 pixels, so that a few stray ones do
            // not count as another look.
            EXPECT_GT(differing, Side * Side / 20) << a << " and " << b;
        }
    }
}

// A call runs only the parts of the shader that its shapes need, and a shape drawn by a call that runs more of them,
// joined with others, must look the same.
TEST_F(RendererTest, EachLookIsTheSameWhateverElseItsCallRuns) {
    const Look looks[] = {{},
                          {.Finish = Finish::Cardboard},
                          {.Finish = Finish::Foil},
                          {.Finish = Finish::Gold},
                          {.Finish = Finish::Raised},
                          {.Finish = Finish::Uncoloured},
                          {.Invert = true},
                          {.Fill = true},
                          {.Outline = true, .OutlineColor = Red, .OutlineWidth = 0.45f},
                          {.Saturation = 0},
                          Look::Shadow(Blue, 0.4f)};
    constexpr int Side = 90;
    const Sprite sprite = Sprite::Named("icons/stickleback");
    // The looks go across and the copies go up, so a look keeps its place when it is drawn alone
    // and the two bitmaps can be compared pixel by pixel.
    const auto place = [&](int look, int copy) {
        return Rect{{look * Side, copy * Side}, {(look + 1) * Side, (copy + 1) * Side}};
    };
    // Three rounds of every look make more stretches of alike shapes than there are calls, so calls are joined.
    constexpr int Copies = 3;
    // Going through the looks inside each copy puts different looks next to each other in the
    // list. The other nesting would give long stretches of one look and little to join.
    for (int copy = 0; copy < Copies; ++copy)
        for (int i = 0; i < std::ssize(looks); ++i)
            Add(sprite, place(i, copy), {.Looks = looks[i]});
    const Bitmap together = Gpu->Capture(List, List.ScreenSize());
    for (int i = 0; i < std::ssize(looks); ++i) {
        // A list with a single look, whose calls have nothing else to run.
        List.Clear();
        for (int copy = 0; copy < Copies; ++copy)
            Add(sprite, place(i, copy), {.Looks = looks[i]});
        Shot = Gpu->Capture(List, List.ScreenSize());
        int differing = 0;
        for (int copy = 0; copy < Copies; ++copy)
            for (int y = 0; y < Side; ++y)
                for (int x = 0; x < Side; ++x) {
                    // Rows of a bitmap start at the top and places in the list at the bottom,
                    // hence the count down from the last row.
                    const std::uint8_t* alone = Shot.At(i * Side + x, Shot.Size.y - 1 - copy * Side - y);
                    const std::uint8_t* joined = together.At(i * Side + x, together.Size.y - 1 - copy * Side - y);
                    for (int channel = 0; channel < 3; ++channel)
                        differing += std::abs(alone[channel] - joined[channel]) > 1;
                }
        EXPECT_EQ(differing, 0) << i;
    }
}

TEST_F(RendererTest, ALargeGlyphIsSharpInsideItsOutline) {
    TextLayout text;
    // The outline is a share of the size: 0.1 * 300 = 30 pixels, which is the count expected
    // below.
    text.Set("I", {.Size = 300, .OutlineColor = Red, .OutlineWidth = 0.1f});
    text.Draw(List, Mat4(1), {{0, 0}, {1000, 1000}});
    Render(List);

    int outline = 0;
    int blurred = 0;
    // Scans one row through the left half of the glyph, whose middle is at 500, so the outline is
    // crossed once.
    for (int x = 0; x < 500; ++x) {
        const Color pixel = PixelAt(x, 500);
        outline += pixel == Red;
        // Pixels that are neither outline, inside nor background belong to the soft steps between
        // them. There are two such steps, and six pixels allow three for each.
        blurred += pixel != Red && pixel != Color::White() && pixel != Color::Black();
    }
    EXPECT_THAT(PixelAt(500, 500), LooksLike(Color::White()));
    EXPECT_NEAR(outline, 30, 3);
    EXPECT_LE(blurred, 6);
}

// A pyramid keeps its place for each level, but those finer than asked for are left empty. With
// level 2 asked for, 64 by 32 keeps 16 * 8 and smaller. When the image turns out not to have the
// expected size, here 8 by 8, all levels are kept.
TEST(DecoderTest, KeepsTheLevelsFromTheFinestAskedForUnlessTheImageIsNotTheSizeExpected) {
    struct Case {
        Vec2i Expected;
        // Whether the source gives it halved once when it is to be halved.
        bool Halves;
        std::vector<std::size_t> PixelsOfEachLevel;
    };
    for (const auto& [expected, halves, pixels] :
         {Case{{64, 32}, false, {0, 0, 16 * 8, 8 * 4, 4 * 2, 2, 1}},
          Case{{64, 32}, true, {0, 0, 16 * 8, 8 * 4, 4 * 2, 2, 1}},
          Case{{8, 8}, false, {64 * 32, 32 * 16, 16 * 8, 8 * 4, 4 * 2, 2, 1}}}) {
        Decoder decoder;
        // The halving source gives 32 by 16 for any number of halvings, so when two are asked for
        // it has done one, and the decoder must go by the size it receives.
        const Texture texture(expected, [halves](int halvings) {
            return Bitmap(halves && halvings > 0 ? Vec2i(32, 16) : Vec2i(64, 32), 1);
        });
        const Pyramid pyramid = decoder.Decode(texture, 1, 2).get();
        EXPECT_THAT(pyramid, testing::Each(testing::Field(&Bitmap::Channels, 1)));
        ASSERT_EQ(pyramid.size(), pixels.size());
        // The finest level still states its full size, even where its pixels were dropped.
        EXPECT_EQ(pyramid.front().Size, Vec2i(64, 32));
        for (std::size_t level = 0; level < pixels.size(); ++level)
            EXPECT_EQ(pyramid[level].Pixels.size(), pixels[level]) << expected.x << halves << " at level " << level;
    }
}

TEST(AtlasTest, EvictsTheLeastRecentlyUsedAndSoftensWhatCannotFit) {
    Decoder decoder;
    struct : AtlasStorage {
        void Allocate(int) override {}
        // The width is enough to tell a full copy from a softened one, and the number of entries
        // tells how many images were uploaded.
        void Upload(const Bitmap& pixels, Vec2i, int) override { Widths.push_back(pixels.Size.x); }
        std::vector<int> Widths;
    } storage;
    std::vector<int>& uploads = storage.Widths;
    Atlas atlas(storage, 1, 1, decoder);
    // Four fill the layer.
    std::deque<Texture> textures;
    // A deque grows without moving the textures already in it, so references to them stay valid.
    for (int i = 0; i < 5; ++i)
        textures.emplace_back(Bitmap(Vec2i(1000), 1));
    // One frame of the atlas: begin, request what is shown, then resolve, which does the uploads.
    // They are cleared first, so the result counts this frame alone.
    const auto show = [&](std::initializer_list<int> which) {
        uploads.clear();
        atlas.BeginFrame();
        for (const int index : which)
            atlas.Request(textures[index], 1000);
        atlas.Resolve();
        return uploads.size();
    };

    EXPECT_EQ(show({0, 1, 2, 3}), 4u);
    // Leaving out 1 makes it the least recently used. The next frame brings in 4, which must take
    // that place, and the frame after finds 0, 2 and 3 still there.
    EXPECT_EQ(show({0, 2, 3}), 0u);
    EXPECT_EQ(show({4}), 1u);
    EXPECT_EQ(show({0, 2, 3, 4}), 0u);

    show({0, 1, 2, 3, 4});
    // Five do not fit where four do, so images are stored at half their size: 500 and a border of
    // 1 on each side make 502.
    EXPECT_EQ(uploads.back(), 502);
    EXPECT_EQ(show({0, 1, 2, 3, 4}), 0u);
    // Alone, the softened image has room again. The second of these frames uploads it at full
    // size, 1000 + 2.
    show({0});
    show({0});
    EXPECT_THAT(uploads, testing::ElementsAre(1002));
}

TEST(AtlasTest, PacksAfreshBeforeItGrowsAndGivesBackLayersThatFramesDoWithout) {
    Decoder decoder;
    struct : AtlasStorage {
        // Keeps the history of sizes, which shows growing and giving back as well as any needless
        // change between them.
        void Allocate(int layers) override { Layers.push_back(layers); }
        void Upload(const Bitmap&, Vec2i, int layer) override { Highest = std::max(Highest, layer); }
        std::vector<int> Layers;
        int Highest = 0;
    } storage;
    Atlas atlas(storage, 3, 1, decoder);
    // Four quarters fill a layer, and a half takes two of them side by side.
    std::deque<Texture> quarters;
    for (int i = 0; i < 6; ++i)
        quarters.emplace_back(Bitmap(Vec2i(1000), 1));
    const Texture half(Bitmap(Vec2i(2000, 1000), 1));
    // Shows the same textures for a number of frames and returns the size last allocated, which
    // stays the answer while nothing new is allocated.
    const auto show = [&](std::initializer_list<const Texture*> which, int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) {
            atlas.BeginFrame();
            for (const Texture* texture : which)
                atlas.Request(*texture, 1000);
            atlas.Resolve();
        }
        return storage.Layers.back();
    };

    show({&quarters[0], &quarters[1], &quarters[2], &quarters[3]});
    // The two quarters left lie across each other, so the half fits only once they are moved.
    EXPECT_EQ(show({&quarters[0], &quarters[3], &half}), 1);
    // Six quarters are a layer and a half, more than any packing fits into one, so here the atlas
    // has to grow.
    EXPECT_EQ(show({&quarters[0], &quarters[1], &quarters[2], &quarters[3], &quarters[4], &quarters[5]}), 2);
    // Layers count from 0, so 1 means that the second was really used.
    EXPECT_EQ(storage.Highest, 1);
    // A moment with less keeps the layer, and a long while gives it back.
    EXPECT_EQ(show({&quarters[0]}, 10), 2);
    EXPECT_EQ(show({&quarters[0]}, 200), 1);
    // One entry for each real change: repacking for the half did not allocate again, and neither
    // did the frames in between.
    EXPECT_THAT(storage.Layers, testing::ElementsAre(1, 2, 1));
    // Five quarters need a second layer once more, so one that was given back can be had again.
    EXPECT_EQ(show({&quarters[0], &quarters[1], &quarters[2], &quarters[3], &quarters[4]}), 2);
}

} // namespace
} // namespace engine
