/*
 * Plays small clips, written to a temporary folder on the spot, through a VideoPlayer in a
 * launched scene. The fixture records the player's ended and error events in one list, and the
 * tests compare that list, the size of the picture shown and whether the player is still playing.
 * Decoding takes real time while the engine's frames are run by hand, so the waiting loops sleep
 * between frames and have a limit.
 */
#include "engine/video/VideoPlayer.h"

#include <fstream>

#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/video/ClipWriter.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

class VideoPlayerTest : public support::EngineTest {
protected:
    // The scene's builder fills in Player, so the subscriptions come after the launch and its
    // first frames. Errors get a prefix, so one list can hold both kinds of event in order.
    VideoPlayerTest() {
        Loop.Launch({{[this](SceneNode& root) { Player = root.AddChild("Video").Add<VideoPlayer>(); }}});
        RunFrames();
        Player->OnEnded.Subscribe(*Player, [this] { Heard.push_back("ended"); });
        Player->OnError.Subscribe(*Player, [this](const std::string& why) { Heard.push_back("error: " + why); });
    }

    /// Runs until the player has something to say, in real time, since decoding takes it.
    void RunUntilHeard(std::size_t count = 1) {
        // After 20 seconds the wait ends without a word, so it is the caller's check of Heard that
        // fails.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (Heard.size() < count && std::chrono::steady_clock::now() < until) {
            RunFrames();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    // A size of zero stands for nothing shown, whether the image or only its sprite is missing.
    Vec2 Shown() const {
        const Image* image = Player->Node().Find<Image>();
        return image && image->GetSprite() ? image->GetSprite().PixelSize() : Vec2(0);
    }

    // The path is the same on each call, so a test has one such clip at a time.
    std::string Clip(Vec2i size = {64, 48}, int frames = 12) {
        const std::string path = Temp / "clip.mp4";
        video::WriteClip(path, size, frames);
        return path;
    }

    std::string Write(std::string_view name, std::string_view bytes) {
        // The stream is a temporary and closes at the end of this statement, so the bytes are in
        // the file before its path is handed out.
        std::ofstream(Temp / name, std::ios::binary) << bytes;
        return Temp / name;
    }

    support::TempFolder Temp;
    Ref<VideoPlayer> Player;
    std::vector<std::string> Heard;
};

TEST_F(VideoPlayerTest, PlaysAClipToItsEndOnceInItsOwnSize) {
    Player->SetSource(Clip());
    Player->Play();
    EXPECT_TRUE(Player->IsPlaying());
    RunUntilHeard();
    // Goes on well past the end, so a second "ended" would be caught.
    RunSeconds(2);
    EXPECT_THAT(Heard, testing::ElementsAre("ended"));
    EXPECT_EQ(Shown(), Vec2(64, 48));
    EXPECT_FALSE(Player->IsPlaying());
}

TEST_F(VideoPlayerTest, ScalesABigVideoDownAndLoopsUntilStopped) {
    Player->SetSource(Clip({1440, 720}, 3));
    Player->IsLooping = true;
    Player->Play();
    // A looping player has no event to wait for, and RunUntilHeard would use up its 20 seconds, so
    // this watches for the first picture instead.
    for (int frame = 0; frame < 600 && Shown() == Vec2(0); ++frame) {
        RunFrames();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Both sides are halved, which keeps the shape of 1440 by 720.
    EXPECT_EQ(Shown(), Vec2(720, 360));
    RunSeconds(3);
    EXPECT_TRUE(Player->IsPlaying());
    Player->Stop();
    RunSeconds(1);
    // Neither starting over nor Stop counts as an end.
    EXPECT_THAT(Heard, testing::IsEmpty());
}

TEST_F(VideoPlayerTest, WhatIsNoLocalVideoIsAnErrorAndShowsNothing) {
    const std::string clip = Clip();
    std::ifstream whole(clip, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(whole), {}};
    // The file address names a good clip and is refused for its form alone. The text is a playlist
    // under an mp4 name, which must not lead the player to the address inside it. The cut file
    // keeps the first third of a real clip.
    const std::pair<std::string, std::string> cases[] = {
        {"address", "http://127.0.0.1:9/clip.mp4"},
        {"file address", "file:" + clip},
        {"missing file", Temp / "missing.mp4"},
        {"empty name", ""},
        {"garbage", Write("garbage.mp4", std::string(5000, '\x17'))},
        {"text", Write("list.mp4", "#EXTM3U\nhttp://127.0.0.1:9/a.ts\n")},
        {"truncated", Write("cut.mp4", bytes.substr(0, bytes.size() / 3))},
    };
    // One player goes through all the cases, so it has to accept a new source after each failure.
    for (const auto& [name, source] : cases) {
        Heard.clear();
        Player->SetSource(source);
        Player->Play();
        RunUntilHeard();
        ASSERT_EQ(Heard.size(), 1u) << name;
        EXPECT_TRUE(Heard[0].starts_with("error: ")) << name << ": " << Heard[0];
        EXPECT_FALSE(Player->IsPlaying()) << name;
        EXPECT_EQ(Shown(), Vec2(0)) << name;
    }
}

} // namespace
} // namespace engine
