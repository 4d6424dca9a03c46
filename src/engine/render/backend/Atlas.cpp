#include "engine/render/backend/Atlas.h"

#include <bit>

namespace engine {

namespace {

/// A level is used until it has this many texels to a pixel. Past 2, bilinear sampling would skip some.
constexpr float MostTexelsPerPixel = 1.9f;
/// How many decoded images may wait to be uploaded, and how many bytes they may take together, which bounds the memory
/// that a first frame takes. One always may, however large.
constexpr std::size_t DecodesAhead = Decoder::Threads + 2;
constexpr std::size_t BytesAhead = 8 << 20;
/// Detail is brought back, and layers given back, once what a frame shows would fill no more than this share of what
/// is left.
constexpr double ComfortableShare = 0.6;
/// Frames in a row that must fit in fewer layers before the rest are given back. Giving one back packs the atlas
/// afresh, which decodes again what is on the screen, so a screen that needs more only for a moment keeps them.
constexpr int QuietFramesBeforeShedding = 120;
constexpr double LayerTexels = double(CellGrid::Side) * CellGrid::Side;
constexpr int Coarsest = 12;

/// Uploads `image` at `offset` in a place of `size` at `corner`, with its edge pixels repeated round it. Only the rim
/// is copied, a row or a column at a time.
void UploadWithRim(AtlasStorage& storage, const Bitmap& image, Vec3i corner, Vec2i size, Vec2i offset) {
    const Vec2i at(corner);
    storage.Upload(image, at + offset, corner.z);
    const int channels = image.Channels;
    // A rim row runs across the corners too.
    for (const auto& [row, y] : {std::pair(0, 0), std::pair(image.Size.y - 1, size.y - 1)}) {
        if (y >= offset.y && y < offset.y + image.Size.y)
            continue;
        Bitmap rim(Vec2i(size.x, 1), channels);
        for (int x = 0; x < size.x; ++x)
            std::copy_n(image.At(std::clamp(x - offset.x, 0, image.Size.x - 1), row), channels, rim.At(x, 0));
        storage.Upload(rim, at + Vec2i(0, y), corner.z);
    }
    for (const auto& [column, x] : {std::pair(0, 0), std::pair(image.Size.x - 1, size.x - 1)}) {
        if (x >= offset.x && x < offset.x + image.Size.x)
            continue;
        Bitmap rim(Vec2i(1, image.Size.y), channels);
        for (int y = 0; y < image.Size.y; ++y)
            std::copy_n(image.At(column, y), channels, rim.At(0, y));
        storage.Upload(rim, at + Vec2i(x, offset.y), corner.z);
    }
}

/// What Placement::Content, Cells and OpaqueRows say of an image of four channels, whose size in texels of this level
/// is `extent`.
struct Coverage {
    Rect Content{{}, Vec2(1)};
    std::uint64_t Cells = ~std::uint64_t(0);
    Rect OpaqueRows;
};

Coverage CoverageOf(const Bitmap& image, Vec2 extent) {
    if (image.Channels != 4)
        return {};
    Coverage coverage{.Cells = 0};
    constexpr int Cells = Atlas::CellsAcross;
    // The cells from texel `from` up to texel `to` of `length`, clamped.
    const auto cellsOf = [](float from, float to, float length) {
        return std::pair(std::clamp(int(std::floor(from / length * Cells)), 0, Cells - 1),
                         std::clamp(int(std::ceil(to / length * Cells)) - 1, 0, Cells - 1));
    };
    Vec2i least = image.Size, most(-1);
    // The longest stretch of opaque rows, and the one that is going on.
    int bandStart = 0, bandEnd = 0, start = 0;
    for (int y = 0; y < image.Size.y; ++y) {
        bool opaque = true;
        int rowLeast = image.Size.x, rowMost = -1;
        for (int x = 0; x < image.Size.x; ++x) {
            const std::uint8_t alpha = image.At(x, y)[3];
            opaque = opaque && alpha == 255;
            if (alpha > 0) {
                least = glm::min(least, Vec2i(x, y));
                most = glm::max(most, Vec2i(x, y));
                rowLeast = std::min(rowLeast, x);
                rowMost = std::max(rowMost, x);
            }
        }
        if (rowMost >= 0) {
            // As far as the filter reaches from the row's span: a texel to either side, and the rows beside it.
            const auto [left, right] = cellsOf(float(rowLeast - 1), float(rowMost + 2), extent.x);
            const auto [bottom, top] = cellsOf(extent.y - float(y + 2), extent.y - float(y - 1), extent.y);
            for (int row = bottom; row <= top; ++row)
                for (int cell = left; cell <= right; ++cell)
                    coverage.Cells |= std::uint64_t(1) << (row * Cells + cell);
        }
        if (!opaque)
            start = y + 1;
        else if (y + 1 - start > bandEnd - bandStart)
            std::tie(bandStart, bandEnd) = std::pair(start, y + 1);
    }
    if (most.x < 0)
        return {{}, 0, {}};
    // Rows run down, and uv up. A bilinear sample reaches half a texel past a texel's centre; one more spares rounding.
    const auto uv = [&](Vec2 from, Vec2 to) {
        return Rect{{from.x / extent.x, 1 - to.y / extent.y}, {to.x / extent.x, 1 - from.y / extent.y}}.Intersection(
            {{}, Vec2(1)});
    };
    coverage.Content = uv(Vec2(least) - 1.0f, Vec2(most) + 2.0f);
    // The image's last column and row may be rounded up from the sprite's own edge, so the filter may reach them.
    const bool across = bandEnd - bandStart > 2;
    if (across)
        coverage.OpaqueRows = uv({0, bandStart + (bandStart > 0)}, {extent.x, bandEnd - (bandEnd < image.Size.y)});
    return coverage;
}

} // namespace

Atlas::Atlas(AtlasStorage& storage, int mostLayers, int channels, Decoder& decoder)
    : _storage(storage), _mostLayers(mostLayers), _channels(channels), _decoder(decoder) {
    _storage.Allocate(int(_layers.size()));
}

int Atlas::Request(const Texture& texture, float shownSide) {
    _requests.push_back({&texture, shownSide});
    return int(_requests.size()) - 1;
}

void Atlas::Prefetch(const Texture& texture) {
    if (!_residents.contains(texture.Id()))
        _decoder.Decode(texture, _channels);
}

void Atlas::Resolve() {
    const double capacity = double(_layers.size()) * LayerTexels;
    if (_coarseness > 0 && 4 * _demand < ComfortableShare * capacity)
        --_coarseness;
    ShedLayers();

    for (bool packedAfresh = _residents.empty(); !TryResolve() && _coarseness < Coarsest; packedAfresh = true) {
        // Until the frame is packed afresh the trouble may be only fragmentation, which a layer more would hide for a
        // while at the cost of its memory.
        if (packedAfresh && _layers.size() < _mostLayers)
            Reallocate(_layers.size() + 1);
        else if (packedAfresh)
            ++_coarseness;
        else
            Reallocate(_layers.size());
    }
}

void Atlas::ShedLayers() {
    const auto needed =
        std::max<std::size_t>(1, std::size_t(std::ceil(double(_demand) / (ComfortableShare * LayerTexels))));
    _mostNeeded = _quietFrames == 0 ? needed : std::max(_mostNeeded, needed);
    if (_coarseness > 0 || _mostNeeded >= _layers.size()) {
        _quietFrames = 0;
        return;
    }
    if (++_quietFrames >= QuietFramesBeforeShedding) {
        Reallocate(_mostNeeded);
        _quietFrames = 0;
    }
}

void Atlas::Reallocate(std::size_t layers) {
    if (layers != _layers.size()) {
        _layers.resize(layers);
        _storage.Allocate(int(layers));
    }
    _residents.clear();
    std::ranges::fill(_layers, CellGrid());
}

bool Atlas::TryResolve() {
    ++_now;
    _demand = 0;
    _missing.clear();
    for (Wish& wish : _requests)
        if (!Grant(wish))
            _missing.push_back(&wish);
    return _missing.empty() || LoadMissing();
}

bool Atlas::LoadMissing() {
    // Largest first packs best.
    std::ranges::sort(_missing, std::greater(), [](const Wish* wish) {
        return std::pair(wish->Source->Size().x * wish->Source->Size().y, wish->Source->Id());
    });
    const auto startsTexture = [this](std::size_t i) {
        return i == 0 || _missing[i]->Source != _missing[i - 1]->Source;
    };

    // A texture is decoded once for all the levels that this frame wants of it, and the wishes of one texture are
    // together; the finest is counted at full size, which it is while the decoder halves it.
    const auto finestOf = [this](std::size_t first) {
        int finest =
            LevelFor(std::max(_missing[first]->Source->Size().x, _missing[first]->Source->Size().y), *_missing[first]);
        for (std::size_t i = first + 1; i < _missing.size() && _missing[i]->Source == _missing[first]->Source; ++i)
            finest = std::min(
                finest, LevelFor(std::max(_missing[i]->Source->Size().x, _missing[i]->Source->Size().y), *_missing[i]));
        return finest;
    };
    const auto bytesOf = [this](const Texture& texture) {
        return std::size_t(texture.Size().x) * texture.Size().y * _channels;
    };
    std::deque<std::pair<std::shared_future<Pyramid>, std::size_t>> decodes;
    std::size_t ahead = 0;
    for (std::size_t i = 0, started = 0; i < _missing.size(); ++i) {
        if (i > 0 && startsTexture(i)) {
            ahead -= decodes.front().second;
            decodes.pop_front();
        }
        for (; started < _missing.size() && decodes.size() < DecodesAhead; ++started) {
            if (!startsTexture(started))
                continue;
            const std::size_t bytes = bytesOf(*_missing[started]->Source);
            if (!decodes.empty() && ahead + bytes > BytesAhead)
                break;
            decodes.emplace_back(_decoder.Decode(*_missing[started]->Source, _channels, finestOf(started)), bytes);
            ahead += bytes;
        }
        Wish& wish = *_missing[i];
        if (!Grant(wish) && !(Load(wish, decodes.front().first.get()) && Grant(wish)))
            return false;
    }
    return true;
}

int Atlas::LevelFor(int longerSide, const Wish& wish) const {
    const float wanted = std::clamp(wish.ShownSide * MostTexelsPerPixel, 1.0f, float(CellGrid::Side));
    int level = _coarseness;
    for (float side = longerSide; side > wanted; side /= 2)
        ++level;
    return std::min<int>(level, std::bit_width(unsigned(longerSide - 1)));
}

bool Atlas::Grant(Wish& wish) {
    const auto found = _residents.find(wish.Source->Id());
    if (found == _residents.end())
        return false;
    Resident& resident = found->second;
    if (resident.Version != wish.Source->Version()) {
        for (const auto& [level, slot] : resident.Levels)
            Release(slot);
        _residents.erase(found);
        return false;
    }

    const auto level = resident.Levels.find(LevelFor(resident.LongerSide, wish));
    if (level == resident.Levels.end())
        return false;
    Slot& slot = level->second;
    if (std::exchange(slot.LastUsed, _now) != _now)
        _demand += slot.Size.x * slot.Size.y;
    wish.Place = slot.Place;
    return true;
}

bool Atlas::Load(const Wish& wish, const Pyramid& pyramid) {
    const Vec2i fullSize = pyramid.front().Size;
    const int longerSide = std::max(fullSize.x, fullSize.y);
    const int level = LevelFor(longerSide, wish);
    const Bitmap& image = pyramid[level];

    // Along the layer's own edge the sampler's clamping stands in for the rim.
    const Vec2i size = glm::min(image.Size + 2, CellGrid::Side);
    const Vec2i offset = (size - image.Size) / 2;
    const std::optional<Vec3i> claimed = Claim(size);
    if (!claimed)
        return false;
    const Vec2i corner(*claimed);
    UploadWithRim(_storage, image, *claimed, size, offset);

    // Not the level's own size, which is rounded up: the picture must not shift from one level to the next.
    const Vec2 extent = Vec2(fullSize) / float(1 << level);
    const Coverage coverage = CoverageOf(image, extent);
    const Placement place{Vec2(corner + offset) / float(CellGrid::Side),
                          extent / float(CellGrid::Side),
                          claimed->z,
                          coverage.Content,
                          coverage.Cells,
                          coverage.OpaqueRows};
    Resident& resident = _residents[wish.Source->Id()];
    resident.Version = wish.Source->Version();
    resident.LongerSide = longerSide;
    resident.Levels[level] = {corner, size, place, 0};
    return true;
}

std::optional<Vec3i> Atlas::Claim(Vec2i size) {
    for (std::size_t layer = 0; layer < _layers.size(); ++layer)
        if (const std::optional<Vec2i> corner = _layers[layer].Claim(size))
            return Vec3i(*corner, layer);
    while (const std::optional<int> layer = EvictOldest())
        if (const std::optional<Vec2i> corner = _layers[*layer].Claim(size))
            return Vec3i(*corner, *layer);
    return std::nullopt;
}

std::optional<int> Atlas::EvictOldest() {
    auto oldest = std::tuple(_now, std::uint64_t(0), 0);
    for (const auto& [id, resident] : _residents)
        for (const auto& [level, slot] : resident.Levels)
            oldest = std::min(oldest, std::tuple(slot.LastUsed, id, level));
    const auto [lastUsed, id, level] = oldest;
    if (lastUsed == _now)
        return std::nullopt;

    std::map<int, Slot>& levels = _residents[id].Levels;
    const Slot slot = levels.extract(level).mapped();
    Release(slot);
    if (levels.empty())
        _residents.erase(id);
    return slot.Place.Layer;
}

void Atlas::Release(const Slot& slot) {
    _layers[slot.Place.Layer].Release(slot.Corner, slot.Size);
}

} // namespace engine
