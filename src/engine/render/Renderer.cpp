#include "engine/render/Renderer.h"

#include <fmt/format.h>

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

/// What the window shows: the last frame drawn into it, as triangles and all that the shader is told besides.
class Shown {
public:
    /// Gives false when the frame is the one shown already, and otherwise remembers it.
    bool Update(const Batch& batch, const DrawList& list, Viewport viewport, std::uint64_t uploads) {
        // Only metals move with the clock.
        const bool shimmers = std::ranges::any_of(batch.Vertices, [](const ShadedVertex& vertex) {
            return vertex.Surface.w == int(Finish::Foil) || vertex.Surface.w == int(Finish::Gold);
        });
        const Uniforms uniforms{list.ScreenSize(), viewport.Origin, viewport.Size,
                                shimmers ? float(std::fmod(list.Time() / ShimmerSeconds, 1)) : 0, uploads};
        const auto same = [](const auto& a, const auto& b) {
            return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(a[0])) == 0;
        };
        if (_valid && uniforms == _uniforms && same(batch.Vertices, _vertices) && same(batch.Indices, _indices) &&
            batch.Calls == _calls && batch.MaskCall == _maskCall)
            return false;
        _valid = true;
        _uniforms = uniforms;
        _vertices.assign(batch.Vertices.begin(), batch.Vertices.end());
        _indices.assign(batch.Indices.begin(), batch.Indices.end());
        _calls.assign(batch.Calls.begin(), batch.Calls.end());
        _maskCall = batch.MaskCall;
        return true;
    }

    void Forget() { _valid = false; }

private:
    struct Uniforms {
        Vec2 ScreenSize;
        Vec2i Origin;
        Vec2i Size;
        float Shimmer;
        /// Images brought into the atlas so far, which may have gone where others were.
        std::uint64_t Uploads;

        bool operator==(const Uniforms&) const = default;
    };

    bool _valid = false;
    Uniforms _uniforms{};
    std::vector<ShadedVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<Batch::Call> _calls;
    Batch::Call _maskCall;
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
        // The rest are made as they are needed; these two tell at once whether the context can run the shader.
        Prepare(ShaderParts::Image);
        Prepare(ShaderParts::All);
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

    /// Gives false when it is the window that is drawn into and it shows this frame already.
    bool Draw(const DrawList& list, GLuint framebuffer, Viewport viewport, Shading shading = Shading::Looks) {
        DrawCalls = 0;
        if (viewport.Size.x <= 0 || viewport.Size.y <= 0)
            return true;
        _batch.Build(list, viewport.Size.x / list.ScreenSize().x, _images.Contents, _fields.Contents);
        if (framebuffer == 0 &&
            !_shown.Update(_batch, list, viewport, _images.Storage.Uploads() + _fields.Storage.Uploads()))
            return false;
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
            Issue(call, shading == Shading::Looks ? int(call.Parts) : shading == Shading::Floor ? Floor : Writes);
        return true;
    }

    void Forget() { _shown.Forget(); }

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
        Issue(_batch.MaskCall, DrawingMasks);
    }

    void BeginPass(const DrawList& list, GLuint framebuffer, Viewport viewport, bool masks) {
        const auto [origin, size] = viewport;
        ++_pass;
        _uniforms = {list.ScreenSize(), viewport, float(std::fmod(list.Time() / ShimmerSeconds, 1))};
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glViewport(origin.x, origin.y, size.x, size.y);
        glBlendFunc(GL_ONE, masks ? GL_ONE_MINUS_SRC_COLOR : GL_ONE_MINUS_SRC_ALPHA);
        glClearColor(0, 0, 0, masks ? 0 : 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    const gl::Program& Prepare(int index) {
        if (!_programs[index]) {
            std::string defines;
            for (const auto& [part, name] :
                 {std::pair(ShaderParts::Field, "FIELD"), std::pair(ShaderParts::Finish, "FINISH"),
                  std::pair(ShaderParts::Grade, "GRADE"), std::pair(ShaderParts::Masked, "MASKED"),
                  std::pair(ShaderParts::Image, "IMAGE")})
                if (index < DrawingMasks && (index & part))
                    defines += fmt::format("#define {}\n", name);
            if (index == DrawingMasks)
                defines = "#define IMAGE\n#define FIELD\n#define FINISH\n#define GRADE\n#define DRAWING_MASKS\n";
            else if (index == Floor || index == Writes)
                defines = index == Floor ? "#define FLOOR\n" : "#define WRITES\n";
            const gl::Program& program =
                _programs[index].emplace(defines.c_str(), VertexShaderSource, FragmentShaderSource);
            program.Use();
            glUniform1i(program.Uniform("Images"), ImageUnit);
            glUniform1i(program.Uniform("Fields"), FieldUnit);
            glUniform1i(program.Uniform("Masks"), MaskUnit);
        }
        return *_programs[index];
    }

    void Issue(const Batch::Call& call, int index) {
        const gl::Program& program = Prepare(index);
        program.Use();
        if (std::exchange(_programPasses[index], _pass) != _pass) {
            const auto [origin, size] = _uniforms.Area;
            glUniform2f(program.Uniform("ScreenSize"), _uniforms.ScreenSize.x, _uniforms.ScreenSize.y);
            glUniform4f(program.Uniform("Viewport"), origin.x, origin.y, size.x, size.y);
            glUniform1f(program.Uniform("Shimmer"), _uniforms.Shimmer);
        }
        glDrawElements(GL_TRIANGLES, call.End - call.Begin, GL_UNSIGNED_INT,
                       ByteOffset(call.Begin * sizeof(std::uint32_t)));
        ++DrawCalls;
    }

    /// One for each set of ShaderParts, made when it is first needed, and then the pass that draws the masks and the
    /// two ways of measuring.
    enum { DrawingMasks = ShaderParts::All + 1, Floor, Writes, ProgramCount };
    std::array<std::optional<gl::Program>, ProgramCount> _programs;
    /// The pass for which each program was last told the uniforms.
    std::array<int, ProgramCount> _programPasses{};
    int _pass = 0;
    /// What the next pass tells them.
    struct {
        Vec2 ScreenSize;
        Viewport Area;
        float Shimmer = 0;
    } _uniforms;
    gl::VertexArray _layout;
    gl::Buffer _vertices;
    gl::Buffer _indices;
    Sheets _images{ImageUnit, MostImageLayers, 4, Decodes};
    Sheets _fields{FieldUnit, MostFieldLayers, 1, Decodes};
    gl::Target _noMasks{SpareUnit, Vec2i(1)};
    std::optional<gl::Target> _masks;
    std::optional<gl::Target> _measuring;
    Batch _batch;
    Shown _shown;
};

Renderer::Renderer() : _backend(std::make_unique<Backend>()) {}

Renderer::~Renderer() = default;

bool Renderer::Render(const DrawList& list, Viewport viewport) {
    return _backend->Draw(list, 0, viewport);
}

void Renderer::Forget() {
    _backend->Forget();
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
