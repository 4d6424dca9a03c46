/*
 * Checks how sprites, bundles and archives are read, and that damaged or malformed input ends in a
 * ContentError, a null or an empty sprite. Tests use the packaged library of the base fixture, or
 * write files of their own into a temporary folder and open those. Zip builds the archives, which
 * some tests then alter byte by byte before opening them again.
 */
#include "engine/content/ContentLibrary.h"

#include <fstream>

#include <fmt/format.h>
#include <zip.h>

#include "engine/content/Archive.h"
#include "engine/content/MissingAssets.h"
#include "engine/render/Texture.h"
#include "support/RenderTest.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class ContentLibraryTest : public support::ContentTest {
protected:
    /// Deflated, but for the entries named in `stored`.
    std::string Zip(const std::map<std::string, std::string>& entries, const std::set<std::string>& stored = {}) {
        // Each call writes the same file, so an archive made earlier in a test is replaced.
        const std::string file = Folder / "made.zip";
        zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        for (const auto& [name, bytes] : entries) {
            // The final 0 leaves the buffer with the caller, and libzip reads it only in
            // zip_close. The entries must therefore stay alive and unchanged until then.
            const zip_int64_t index =
                zip_file_add(archive, name.c_str(), zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
            zip_set_file_compression(archive, index, stored.contains(name) ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0);
        }
        zip_close(archive);
        return file;
    }

    support::TempFolder Folder;
};

TEST_F(ContentLibraryTest, PackagedSpritesHaveTheirShapeAndTheirPixels) {
    const Sprite sticker = Sprite::Named("icons/stickleback");
    ASSERT_TRUE(sticker);
    EXPECT_TRUE(sticker.HasField());
    EXPECT_GE(sticker.Collider().size(), 3u);
    // The decoded image must have the size that the sprite's data declares.
    EXPECT_EQ(Vec2(sticker.Data().Image->GetSource()(0).Size), sticker.PixelSize());
    EXPECT_EQ(sticker.Data().Field, Sprite::Named("icons/stickleback.line").Data().Field);

    EXPECT_FALSE(Sprite::Named("ui/papr"));
    // Asking twice is deliberate: a missing sprite is logged and listed once, however often it is
    // wanted.
    EXPECT_FALSE(Sprite::Named("ui/papr"));
    EXPECT_EQ(Log.Count("ui/papr"), 1);
    EXPECT_THAT(MissingAssets(), testing::ElementsAre("sprite ui/papr"));
}

TEST_F(ContentLibraryTest, ReadsNothingOutsideItsFolder) {
    EXPECT_TRUE(Library.ReadText("catalogue.json"));
    // The first path names a file that does exist, so it is refused for lying elsewhere and not
    // for being absent.
    for (const std::string& path : {Folder.Write("secret", "x"), std::string("../stickleback/catalogue.json"),
                                    std::string("fonts"), std::string("absent")})
        EXPECT_FALSE(Library.ReadText(path)) << path;

    Folder.Write("catalogue.json", R"({"bundles": [{"name": "ui", "sha256": "../../x", "size": 1}]})");
    // The constructor already refuses a catalogue whose sha256 is a path instead of a digest.
    EXPECT_THAT([&] { ContentLibrary{Folder.Path()}; }, ThrowsMessage<ContentError>(HasSubstr("sha256")));
}

TEST_F(ContentLibraryTest, ARemoteBundleIsOpenedOnlyWhenItIsTheRightOneAndOnlyWhileItIsHeld) {
    CatalogueEntry info = *Library.FindBundle("fx");
    info.Remote = true;
    const std::string bytes = Library.ReadText("packaged/" + info.FileName()).value();
    std::string tampered = bytes;
    // One flipped bit keeps the size the same, so only a check of the contents can tell the two
    // files apart.
    tampered[tampered.size() / 2] ^= 1;
    ContentLibrary library(Library.Folder(), Folder.Path());

    Folder.Write(info.FileName(), tampered);
    EXPECT_EQ(library.Open(info), nullptr);
    // The earlier refusal must not stick: once the right bytes are in place, the same library
    // opens the bundle.
    Folder.Write(info.FileName(), bytes);
    std::shared_ptr<const Bundle> held = library.Open(info);
    ASSERT_TRUE(held && held->FindSprite("fx/spark"));
    // While somebody holds the bundle, opening it again gives the same object.
    EXPECT_EQ(library.Open(info), held);
    const std::size_t count = held->Sprites().size();
    const SpriteData spark = held->FindSprite("fx/spark").Data();
    // The temporary that exchange returns is the last owner and dies at the end of this statement.
    // The bundle expires although the library has opened it and spark is still around, so neither
    // of them may keep it alive.
    const std::weak_ptr<const Bundle> watched = std::exchange(held, nullptr);
    EXPECT_TRUE(watched.expired());

    // Opened again from what the first opening read of its list, it has the same sprites, with pixels of its own.
    held = library.Open(info);
    ASSERT_TRUE(held);
    EXPECT_EQ(held->Sprites().size(), count);
    const SpriteData again = held->FindSprite("fx/spark").Data();
    EXPECT_EQ(std::tie(again.PixelSize, again.PixelsPerUnit, again.Pivot, again.Collider),
              std::tie(spark.PixelSize, spark.PixelsPerUnit, spark.Pivot, spark.Collider));
    EXPECT_NE(again.Image, spark.Image);
    EXPECT_EQ(Vec2(again.Image->GetSource()(0).Size), again.PixelSize);
}

TEST_F(ContentLibraryTest, HostileBundlesGiveErrorsThatNameTheFault) {
    // Each pair holds the members of a sprite called fish and a part of the error expected. The
    // border is refused because its two fives make 10 on a side of 8, and a single point encloses
    // no area for a collider. Entry a holds no image at all, yet the complaints are about the
    // declared members.
    const std::pair<const char*, const char*> cases[] = {
        {R"("image": "gone", "size": [8, 8], "pixelsPerUnit": 1)", "there is no gone"},
        {R"("image": "a", "size": [8, 99999], "pixelsPerUnit": 1)", "size"},
        {R"("image": "a", "size": [8], "pixelsPerUnit": 1)", "fish"},
        {R"("image": "a", "size": [8, 8], "pixelsPerUnit": 0)", "pixelsPerUnit"},
        {R"("image": "a", "size": [8, 8], "pixelsPerUnit": 1, "border": [5, 0, 5, 0])", "border"},
        {R"("image": "a", "size": [8, 8], "pixelsPerUnit": 1, "collider": [[0, 0]])", "collider"},
        {"]", "sprites.json"},
    };
    for (const auto& [members, complaint] : cases) {
        // Doubled braces stand for single ones in the format, so the result is {"fish":
        // {members}}. The lone bracket in the last case makes the whole document unreadable, and
        // the error names the document.
        const std::string file = Zip({{"sprites.json", fmt::format(R"({{"fish": {{{}}}}})", members)}, {"a", "x"}});
        EXPECT_THAT([&] { Bundle{file}; }, ThrowsMessage<ContentError>(HasSubstr(complaint)));
    }
    for (const std::string& file : {Folder.Write("empty", ""), Folder.Write("text", "PK no"), Folder / "absent"})
        EXPECT_THAT([&] { Bundle{file}; }, ThrowsMessage<ContentError>(HasSubstr(file)));

    // The spaces deflate to very little, so the limit has to apply to the unpacked size. The
    // bundle itself opens, even without a sprites.json, and the error comes when the entry is
    // read.
    const Bundle bomb(Zip({{"big.json", std::string(Archive::LargestEntry + 1, ' ')}}));
    EXPECT_THROW(bomb.ReadDocument("big.json"), ContentError);
}

TEST_F(ContentLibraryTest, AnArchiveReadsTheSameBytesAgainAfterItGaveBackTheirMemory) {
    std::string big(3 << 20, '\0'), small = "fish";
    for (std::size_t at = 0; at < big.size(); ++at)
        big[at] = static_cast<char>(at * 2654435761u >> 13);
    const Archive archive(Zip({{"big", big}, {"small", small}}));
    // The second round reads entries whose memory was given back after the first.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(archive.Read("big"), big);
        EXPECT_EQ(archive.Read("small"), small);
    }
}

TEST_F(ContentLibraryTest, AnArchiveReadsStoredAndDeflatedEntriesAndRefusesDamagedOnes) {
    const std::string stored = "a stored entry of its own", deflated(5000, 'd');
    const std::string file = Zip({{"stored", stored}, {"deflated", deflated}, {"empty", ""}}, {"stored"});
    std::ifstream in(file, std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(in), {});
    // Where an entry's bytes start: after its header's fixed part, its name and its extra fields.
    const auto dataOf = [&bytes](const std::string& name) {
        // The name's first occurrence is in its local header, whose fixed part is 30 bytes long.
        // The length of the extra fields sits at offset 28, low byte first. The casts stop bytes
        // above 127 from counting as negative. For "stored" without extra fields the data starts
        // 36 bytes after the header.
        const std::size_t header = bytes.find(name) - 30;
        return header + 30 + name.size() + std::uint8_t(bytes[header + 28]) + 256 * std::uint8_t(bytes[header + 29]);
    };
    {
        const Archive archive(file);
        EXPECT_EQ(archive.Read("stored"), stored);
        EXPECT_EQ(archive.Read("deflated"), deflated);
        EXPECT_EQ(archive.Read("empty"), "");
        EXPECT_FALSE(archive.Read("absent"));
        EXPECT_TRUE(archive.Has("empty"));
        // A name must match whole, as "stor" is only the beginning of one.
        EXPECT_FALSE(archive.Has("stor"));
        EXPECT_THAT(archive.Entries(), testing::UnorderedElementsAre("stored", "deflated", "empty"));
    }

    // A byte changed inside each entry's bytes, in turn, and the file cut short.
    for (const std::string entry : {"stored", "deflated"}) {
        std::string damaged = bytes;
        // In the stored entry this turns the s of "stored" into S. The length is unchanged, so the
        // checksum has to reveal it. The archive still opens, and only the read fails.
        damaged[dataOf(entry) + 2] ^= 0x20;
        const Archive archive(Folder.Write("damaged.zip", damaged));
        EXPECT_THAT([&] { archive.Read(entry); }, ThrowsMessage<ContentError>(HasSubstr(entry + " is damaged")));
    }
    // Half the file loses the central directory. Ten bytes fewer already break the end record,
    // which takes at least 22.
    for (const std::size_t size : {bytes.size() / 2, bytes.size() - 10})
        EXPECT_THAT([&] { Archive{Folder.Write("short.zip", bytes.substr(0, size))}; },
                    ThrowsMessage<ContentError>(HasSubstr("short.zip")));

    // A name with a NUL byte in it could pass for another entry's, or end a path early: "em" here.
    std::string hidden = bytes;
    // A name stands in both the local header and the central directory, so every occurrence is
    // changed to keep the two in agreement.
    for (std::size_t at = 0; (at = hidden.find("empty", at)) != std::string::npos; at += 5)
        hidden[at + 2] = '\0';
    EXPECT_THAT([&] { Archive{Folder.Write("hidden.zip", hidden)}; },
                ThrowsMessage<ContentError>(HasSubstr("hidden.zip: the name of an entry holds a NUL byte")));
}

TEST_F(ContentLibraryTest, ADownloadedImageMustBeWholeAndOfASaneSize) {
    const auto load = [&](Vec2i size, double share) {
        Bitmap(size).WritePng(Folder / "image.png");
        const MappedFile file(Folder / "image.png");
        // Hands over only the first part of the file, as if a download had stopped there.
        return Sprite::FromEncoded(file.Bytes().first(std::size_t(file.Bytes().size() * share)));
    };
    EXPECT_EQ(load({30, 20}, 1).PixelSize(), Vec2(30, 20));
    EXPECT_FALSE(load({30, 20}, 0.6));
    EXPECT_FALSE(load({30, 20}, 0));
    // One pixel high, this image is small in bytes and in area, so it is the length of its side
    // that gets it refused.
    EXPECT_FALSE(load({Bitmap::LongestDecodedSide + 1, 1}, 1));
}

} // namespace
} // namespace engine
