/*
 * Turns a JSON manifest and a list of sprites into placed piece views. SpawnAndSetup checks its
 * inputs before it touches the scene, fits the container to the picture's shape, then spawns one
 * view for each sprite whose name the manifest knows. Piece positions are anchor fractions of the
 * picture, not pixels, so they follow the container's size.
 */
#include "game/events/puzzle/PuzzleUIConstructor.h"

#include <map>

#include <fmt/format.h>

#include "engine/json/JsonMapping.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/logging/Logger.h"
#include "game/events/puzzle/PuzzleViews.h"

namespace game {
namespace {

// Sizes and scales at or below this count as zero, which keeps them out of the divisions below.
constexpr float Least = 0.000001f;

struct ManifestPoint {
    float X = 0;
    float Y = 0;

    Vec2 Value() const { return {X, Y}; }
    void Describe(JsonFields& fields) {
        fields("x", X);
        fields("y", Y);
    }
};

struct ManifestImage {
    float Width = 0;
    float Height = 0;

    void Describe(JsonFields& fields) {
        fields("width", Width);
        fields("height", Height);
    }
};

struct ManifestCanvas {
    float Size = 0;

    void Describe(JsonFields& fields) { fields("size", Size); }
};

struct ManifestPiece {
    std::string Name;
    ManifestPoint Offset;
    ManifestPoint ImageOffset;
    ManifestPoint SourceOffset;
    float ScaleDown = 0;

    void Describe(JsonFields& fields) {
        fields("name", Name);
        fields("offset", Offset);
        fields("imageOffset", ImageOffset);
        fields("sourceOffset", SourceOffset);
        fields("scaleDown", ScaleDown);
    }
};

struct Manifest {
    int Version = 0;
    // Optional, so that a manifest without this section gets a different error from one whose
    // sizes are zero.
    std::optional<ManifestImage> SourceImage;
    std::optional<ManifestCanvas> Canvas;
    std::vector<ManifestPiece> Pieces;

    void Describe(JsonFields& fields) {
        fields("version", Version);
        fields("sourceImage", SourceImage);
        fields("canvas", Canvas);
        fields("pieces", Pieces);
    }
};

// Turns a parsing exception into an empty result, so that malformed text ends in a logged refusal
// and does not escape SpawnAndSetup.
std::optional<Manifest> Parse(const std::string& text) {
    try {
        return FromJsonText<Manifest>(text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

bool IsBlank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

} // namespace

void PuzzleUIConstructor::SpawnAndSetup() {
    const auto refuse = [this](std::string_view why) { Logger::ErrorBy(*this, std::string(why)); };
    if (!ManifestJson)
        return refuse("PuzzleUIPicture: Manifest Json is not assigned.");
    if (!Container)
        return refuse("PuzzleUIPicture: Container RectTransform is missing.");
    if (!PiecePrefab)
        return refuse("PuzzleUIPicture: Piece template is not assigned.");
    if (PuzzleSprites.empty())
        return refuse("PuzzleUIPicture: Sprites list is empty.");
    const std::optional<Manifest> manifest = Parse(*ManifestJson);
    if (!manifest || manifest->Pieces.empty())
        return refuse("PuzzleUIPicture: Manifest parse failed or has no pieces.");
    if (!manifest->SourceImage || !manifest->Canvas)
        return refuse("PuzzleUIPicture: Manifest has no sourceImage/canvas.");
    const Vec2 picture(manifest->SourceImage->Width, manifest->SourceImage->Height);
    if (picture.x <= Least || picture.y <= Least)
        return refuse("PuzzleUIPicture: sourceImage width/height must be > 0.");
    const float size = manifest->Canvas->Size;
    if (size <= Least)
        return refuse("PuzzleUIPicture: canvas.size must be > 0.");

    // The list is emptied together with the children because it refers to them. With the flag off,
    // new pieces are added to both.
    if (ClearBeforeSpawn) {
        Container->DestroyChildren();
        Spawned.clear();
    }
    // The container keeps the picture's shape within its parent, centred.
    RectTransform& container = RectOf(*Container);
    // Stretched over the whole parent first; this stays in force when there is no parent rectangle
    // or it has no size.
    container.SetAnchors(Vec2(0), Vec2(1)).SetPivot(Vec2(0.5f)).SetAnchoredPosition({}).SetSizeDelta({});
    if (const RectTransform* parent = container.ParentRect(); parent && parent->Width() > 0 && parent->Height() > 0) {
        const Vec2 room = parent->Size();
        // The smaller ratio keeps the whole picture inside: a parent of 1000 by 500 and a picture
        // of 800 by 800 give 1.25 and 0.625, so the container becomes 500 by 500.
        const float fit = std::min(room.x / picture.x, room.y / picture.y);
        container.SetAnchors(Vec2(0.5f), Vec2(0.5f)).SetSizeDelta(picture * fit);
    }
    Container->SetLocalScale(Vec3(GlobalScale));

    // The pointers lead into the manifest's piece list, which must not change while the map is in
    // use. When a name occurs twice, the later piece wins.
    std::map<std::string, const ManifestPiece*, std::less<>> byName;
    for (const ManifestPiece& piece : manifest->Pieces)
        if (!IsBlank(piece.Name))
            byName[piece.Name] = &piece;
    for (const Sprite& sprite : PuzzleSprites) {
        const auto found = byName.find(sprite.Name());
        if (found == byName.end()) {
            Logger::WarningBy(*this, fmt::format("PuzzleUIPicture: No manifest entry for sprite '{}'.", sprite.Name()));
            continue;
        }
        const ManifestPiece& piece = *found->second;
        PuzzleUIView& view = PiecePrefab.Instantiate(*Container);
        view.Node().SetName(sprite.Name());
        view.SetPuzzleImage(sprite);
        Spawned.push_back(view);
        // Offsets run from the picture's centre, hence the added half. In a picture of 1000 by
        // 800, offset (250, -200) gives the centre (0.75, 0.25); a cell size of 200 gives the half
        // (0.1, 0.125), so the anchors run from (0.65, 0.125) to (0.85, 0.375).
        const Vec2 centre = piece.Offset.Value() / picture + 0.5f;
        const Vec2 half = Vec2(size) / picture * 0.5f;
        RectOf(view.Node())
            .SetAnchors(centre - half, centre + half)
            .SetPivot(Vec2(0.5f))
            .SetAnchoredPosition({})
            .SetSizeDelta({});
        view.Node().SetLocalEuler({});
        // Undoes the shrinking noted in the manifest: 0.5 gives a scale of 2. A value of zero, as
        // when none was set, leaves the piece at 1.
        view.Node().SetLocalScale(Vec3(piece.ScaleDown <= Least ? 1 : 1 / piece.ScaleDown));
        if (view.ImageTransform) {
            RectTransform& image = RectOf(*view.ImageTransform);
            // Measured against the cell, not the picture: 20 in a cell of 200 moves the image by
            // 0.1. Both anchors move alike, so the span between them stays the same.
            const Vec2 shift = piece.ImageOffset.Value() / size;
            image.SetAnchors(image.AnchorMin() + shift, image.AnchorMax() + shift);
        }
    }
}

} // namespace game
