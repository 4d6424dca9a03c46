/*
 * Builds the drawable side of a puzzle from the name of its art: a template for each board piece,
 * a template for the picture in the window, and the finished image. Sprite names are formed from
 * the art name and a piece index, so that index links the sticker on the board with its place in
 * the picture. The templates hold recipes that run when a node is made from them, and the manifest
 * is read at that moment too.
 */
#include "game/events/puzzle/PuzzleArt.h"

#include <fmt/format.h>

#include "engine/base/Global.h"
#include "engine/content/ContentLibrary.h"
#include "engine/ui/Image.h"
#include "game/board/visuals/MultiStickerVisual.h"
#include "game/board/visuals/StickerPrefab.h"
#include "game/common/kit/Kit.h"
#include "game/core/logging/Logger.h"
#include "game/events/puzzle/PuzzleController.h"
#include "game/events/puzzle/PuzzleUIConstructor.h"
#include "game/events/puzzle/PuzzleViews.h"

namespace game {
namespace {

/// How faint the whole picture shows under the pieces still to come.
constexpr float GuideAlpha = 0.22f;

/// A piece on the board: its line art while it is merged up, in colour at its last step.
Template<BaseStickerVisual> PieceVisual(const std::string& sprite) {
    using enum RegularStickerVisualType;
    const Sprite colored = Sprite::Named(sprite);
    const Sprite line = Sprite::Named(sprite + ".line");
    std::vector<MultiStickerVisual::LevelData> steps{
        {line, colored, White}, {line, colored, Cardboard}, {colored, colored, Colored}};
    // The steps and the sprite are captured by value because the recipe runs after this function
    // has returned.
    return {"Visual", [steps, colored](SceneNode& node) -> BaseStickerVisual& {
                auto& visual = node.Add<MultiStickerVisual>(steps);
                // The id carries just the type here. Which puzzle and which piece it is are passed
                // to SpawnPuzzle() by the controller.
                visual.SetStickerId(StickerId{.StickerType = StickerType::Puzzle});
                DressVisual(visual, colored, BoardArtScale);
                return visual;
            }};
}

// The manifest of "puzzle/canyon" is the document "puzzle/canyon.json" in the bundle that holds
// the art. An unknown art or a bundle that doesn't open gives an empty result without a log entry,
// while an exception is logged and turned into the same empty result, so it does not stop the
// window from being built.
std::optional<std::string> ReadManifest(const std::string& art) {
    try {
        ContentLibrary& library = Service<ContentLibrary>();
        const CatalogueEntry* entry = library.FindBundleWith(art);
        if (!entry)
            return std::nullopt;
        const std::shared_ptr<const Bundle> bundle = library.Open(*entry);
        return bundle ? bundle->ReadDocument(art + ".json") : std::nullopt;
    } catch (const std::exception& error) {
        Logger::Error(fmt::format("The puzzle {} has no manifest: {}", art, error.what()));
        return std::nullopt;
    }
}

Template<PuzzlePicture> PictureTemplate(const std::string& art, int pieces) {
    return {"PuzzlePicture", [art, pieces](SceneNode& node) -> PuzzlePicture& {
                using namespace kit;
                // The faint picture fills the place, and the empty "Pieces" node on top of it is
                // where the builder puts the pieces.
                Ui(node).Become(Stack(Picture(art).Stretch().Tint(Color::White().WithAlpha(GuideAlpha)),
                                      Stack().Name("Pieces").Stretch())
                                    .Stretch());
                auto& picture = node.Add<PuzzlePicture>();
                auto& builder = node.Add<PuzzleUIConstructor>();
                // Sprites are added in the order of their index, since the position in the list is
                // what identifies a piece.
                for (int i = 0; i < pieces; ++i)
                    builder.PuzzleSprites.push_back(Sprite::Named(fmt::format("{}.piece-{}", art, i)));
                builder.ManifestJson = ReadManifest(art);
                builder.Container = *node.FindChild("Pieces");
                builder.PiecePrefab = TemplateOf<PuzzleUIView>();
                // All the builder's inputs must be set before this call, and its Spawned list is
                // read after it.
                builder.SpawnAndSetup();
                picture.PuzzlePieces = builder.Spawned;
                return picture;
            }};
}

} // namespace

void PuzzleConfig::Shuffle() const {
    Logger::Warning("Shuffling the pieces of a puzzle is available in the editor alone");
}

// With the art "puzzle/canyon" and three pieces, the board stickers use "puzzle/canyon.sticker-0"
// to "puzzle/canyon.sticker-2". The picture in the window uses the ".piece-" sprites with the same
// numbers.
PuzzleConfig CutPuzzleConfig(PuzzleId id, std::string name, const std::string& art, int pieces) {
    PuzzleConfig config{.PuzzleId = id, .PuzzleName = std::move(name)};
    for (int i = 0; i < pieces; ++i)
        config.PuzzleStickers.push_back(PieceVisual(fmt::format("{}.sticker-{}", art, i)));
    config.PuzzlePicture = PictureTemplate(art, pieces);
    config.FinalImage = Sprite::Named(art);
    return config;
}

} // namespace game
