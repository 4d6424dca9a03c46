#include "engine/render/Renderer.h"

#include "engine/render/backend/Batch.h"
#include "engine/render/backend/Gl.h"
#include "engine/render/backend/Shaders.h"

namespace engine {

namespace {

/// 16 MB each: room for two full backdrops and a picture's stickers, all at full size.
constexpr int MostImageLayers = 4;
/// 4 MB each.
constexpr int MostFieldLayers = 2;
/// How long the sheen of a metal takes to come round.
constexpr double ShimmerSeconds = 5;

enum TextureUnit { ImageUnit, FieldUnit, MaskUnit, SpareUnit };

/// An array texture with the atlas that manages it.
struct Sheets {
    Sheets(TextureUnit unit, int layers, int channels, Decoder& decoder)
        : Storage(unit, channels), Contents(Storage, layers, channels, decoder) {}

    gl::ArrayTexture Storage;
    Atlas Contents;
};

template <class T>
void Stream(GLenum kind, const std::vector<T>& items) {
    glBufferData(kind, items.size() * sizeof(T), items.data(), GL_STREAM_DRAW);
}

const void* ByteOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

} // namespace

class Renderer::Backend {
public:
    Backend() {
        for (const gl::Program& program : _programs) {
            program.Use();
            glUniform1i(program.Uniform("Images"), ImageUnit);
            glUniform1i(program.Uniform("Fields"), FieldUnit);
            glUniform1i(program.Uniform("Masks"), MaskUnit);
        }
        glEnable(GL_BLEND);
        glDisable(GL_DITHER);

        glBindVertexArray(_layout);
        glBindBuffer(GL_ARRAY_BUFFER, _vertices);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
        // The position, and after it nothing but 4-vectors.
        for (std::size_t attribute = 0, offset = 0; offset < sizeof(ShadedVertex); ++attribute) {
            const int floats = attribute == 0 ? 3 : 4;
            glEnableVertexAttribArray(attribute);
            glVertexAttribPointer(attribute, floats, GL_FLOAT, GL_FALSE, sizeof(ShadedVertex), ByteOffset(offset));
            offset += floats * sizeof(float);
        }
    }

    void Draw(const DrawList& list, GLuint framebuffer, Viewport viewport, Shading shading = Shading::Looks) {
        DrawCalls = 0;
        if (viewport.Size.x <= 0 || viewport.Size.y <= 0)
            return;
        _batch.Build(list, viewport.Size.x / list.ScreenSize().x, _images.Contents, _fields.Contents);
        for (const Sprite& sprite : list.Prefetches()) {
            if (sprite.Data().Image)
                _images.Contents.Prefetch(*sprite.Data().Image);
            if (sprite.Data().Field)
                _fields.Contents.Prefetch(*sprite.Data().Field);
        }

        Stream(GL_ARRAY_BUFFER, _batch.Vertices);
        Stream(GL_ELEMENT_ARRAY_BUFFER, _batch.Indices);
        if (shading == Shading::Looks && !list.Masks().empty())
            DrawMasks(list, viewport.Size);

        gl::BindTexture(MaskUnit, GL_TEXTURE_2D, (_masks ? *_masks : _noMasks).GetTexture());
        BeginPass(list, framebuffer, viewport, false);
        if (shading == Shading::Writes)
            glBlendFunc(GL_ONE, GL_ONE);
        for (const Batch::Call& call : _batch.Calls)
            Issue(call, shading);
    }

    /// Kept from one measurement to the next, as a window's own buffer is.
    const gl::Target& MeasuringTarget(Vec2i size) {
        if (!_measuring || _measuring->Size() != size)
            _measuring.emplace(SpareUnit, size);
        return *_measuring;
    }

    Decoder Decodes;
    int DrawCalls = 0;

private:
    /// Each mask's coverage goes into one channel of a texture as large as the viewport.
    void DrawMasks(const DrawList& list, Vec2i size) {
        if (!_masks || _masks->Size() != size)
            _masks.emplace(SpareUnit, size);
        gl::BindTexture(MaskUnit, GL_TEXTURE_2D, _noMasks.GetTexture());
        BeginPass(list, _masks->Framebuffer(), {{}, size}, true);
        Issue(_batch.MaskCall);
    }

    void BeginPass(const DrawList& list, GLuint framebuffer, Viewport viewport, bool masks) {
        const auto [origin, size] = viewport;
        for (const gl::Program& program : _programs) {
            program.Use();
            glUniform2f(program.Uniform("ScreenSize"), list.ScreenSize().x, list.ScreenSize().y);
            glUniform4f(program.Uniform("Viewport"), origin.x, origin.y, size.x, size.y);
            glUniform1f(program.Uniform("Shimmer"), float(std::fmod(list.Time() / ShimmerSeconds, 1)));
            glUniform1i(program.Uniform("DrawingMasks"), masks);
        }
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glViewport(origin.x, origin.y, size.x, size.y);
        glBlendFunc(GL_ONE, masks ? GL_ONE_MINUS_SRC_COLOR : GL_ONE_MINUS_SRC_ALPHA);
        glClearColor(0, 0, 0, masks ? 0 : 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    void Issue(const Batch::Call& call, Shading shading = Shading::Looks) {
        _programs[shading == Shading::Looks ? int(call.IsPlain) : 1 + int(shading)].Use();
        glDrawElements(GL_TRIANGLES, call.End - call.Begin, GL_UNSIGNED_INT,
                       ByteOffset(call.Begin * sizeof(std::uint32_t)));
        ++DrawCalls;
    }

    /// With the looks, plain, and for the two ways of measuring.
    const gl::Program _programs[4] = {{"", VertexShaderSource, FragmentShaderSource},
                                      {"#define PLAIN\n", VertexShaderSource, FragmentShaderSource},
                                      {"#define FLOOR\n", VertexShaderSource, FragmentShaderSource},
                                      {"#define WRITES\n", VertexShaderSource, FragmentShaderSource}};
    gl::VertexArray _layout;
    gl::Buffer _vertices;
    gl::Buffer _indices;
    Sheets _images{ImageUnit, MostImageLayers, 4, Decodes};
    Sheets _fields{FieldUnit, MostFieldLayers, 1, Decodes};
    gl::Target _noMasks{SpareUnit, Vec2i(1)};
    std::optional<gl::Target> _masks;
    std::optional<gl::Target> _measuring;
    Batch _batch;
};

Renderer::Renderer() : _backend(std::make_unique<Backend>()) {}

Renderer::~Renderer() = default;

void Renderer::Render(const DrawList& list, Viewport viewport) {
    _backend->Draw(list, 0, viewport);
}

Bitmap Renderer::Capture(const DrawList& list, Vec2i size) {
    const gl::Target target(SpareUnit, size);
    _backend->Draw(list, target.Framebuffer(), {{}, size});
    return target.Read();
}

double Renderer::Measure(const DrawList& list, Vec2i size, Shading shading) {
    const gl::Target& target = _backend->MeasuringTarget(size);
    _backend->Draw(list, target.Framebuffer(), {{}, size}, shading);
    if (shading != Shading::Writes) {
        glFinish();
        return 0;
    }
    // Each write added one step of the red channel.
    const Bitmap counts = target.Read();
    double writes = 0;
    for (std::size_t i = 0; i < counts.Pixels.size(); i += counts.Channels)
        writes += counts.Pixels[i];
    return writes / (double(size.x) * size.y);
}

int Renderer::DrawCalls() const {
    return _backend->DrawCalls;
}

int Renderer::DecodeCount() const {
    return _backend->Decodes.Count();
}

} // namespace engine
