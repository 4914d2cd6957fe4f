// The floor under the game: a bare SDL and GLES program that does what a scene of the game does with nothing of the
// game's between it and the driver, so that `skyrowan-playtest bench` can measure the game against it.
//
//   skyrowan-floor [W H]                   opens a window as the game does, draws one frame and exits
//   skyrowan-floor W H sprites N           draws N small sprites that move and turn, as the bench's sprites scene
//   skyrowan-floor W H quads FILE          draws again every frame of quads that a bench scene wrote down
//
// The first tells the moment of its picture; the others, after their frames, what a frame took on average.

#include <GLES3/gl3.h>
#include <SDL.h>

#include <malloc.h>
#include <sys/resource.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <random>
#include <vector>

namespace {

constexpr const char* VERTEX_SHADER = R"(#version 300 es
in vec2 corner;
void main() { gl_Position = vec4(corner, 0.0, 1.0); }
)";

constexpr const char* FRAGMENT_SHADER = R"(#version 300 es
precision mediump float;
out vec4 colour;
void main() { colour = vec4(0.4, 0.6, 0.9, 1.0); }
)";

/// Corners in pixels (x / w, y / w from the top left), tinted and textured as a 2D engine's quads are.
constexpr const char* QUAD_VERTEX_SHADER = R"(#version 300 es
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 texCoords;
layout(location = 2) in vec4 color;
uniform vec4 toClip;
out vec2 uv;
out vec4 tint;
void main() {
    uv = texCoords;
    tint = color;
    gl_Position = vec4(position.xy * toClip.xy + toClip.zw * position.z, 0.0, position.z);
}
)";

constexpr const char* TEXTURED_FRAGMENT_SHADER = R"(#version 300 es
precision mediump float;
uniform sampler2D picture;
in vec2 uv;
in vec4 tint;
out vec4 colour;
void main() { colour = texture(picture, uv) * tint; }
)";

constexpr const char* PLAIN_FRAGMENT_SHADER = R"(#version 300 es
precision mediump float;
in vec2 uv;
in vec4 tint;
out vec4 colour;
void main() { colour = tint; }
)";

GLuint compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

GLuint link(const char* vertexSource, const char* fragmentSource) {
    const GLuint program = glCreateProgram();
    glAttachShader(program, compile(GL_VERTEX_SHADER, vertexSource));
    glAttachShader(program, compile(GL_FRAGMENT_SHADER, fragmentSource));
    glBindAttribLocation(program, 0, "corner");
    glLinkProgram(program);
    return program;
}

void drawOneQuad() {
    const GLuint program = link(VERTEX_SHADER, FRAGMENT_SHADER);
    glUseProgram(program);

    constexpr GLfloat CORNERS[] = {-0.5f, -0.5f, 0.5f, -0.5f, -0.5f, 0.5f, 0.5f, 0.5f};
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof(CORNERS), CORNERS, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);

    glClearColor(0.1f, 0.1f, 0.2f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

double monotonicMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * 1000 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// What all the threads of the process have taken since it was started.
double processCpuMilliseconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) * 1000 + static_cast<double>(time.tv_usec) / 1000;
    };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

/// A corner as the quads' shader takes it, as the game's renderer is handed it.
struct Corner {
    float x;
    float y;
    float w;
    float u;
    float v;
    std::uint8_t color[4];
};

/// Quads drawn as one call each from a buffer of corners, with the indices of all the quads that a call can hold.
class Quads {
public:
    Quads(int width, int height) : _width(width), _height(height) {
        _textured = link(QUAD_VERTEX_SHADER, TEXTURED_FRAGMENT_SHADER);
        _plain = link(QUAD_VERTEX_SHADER, PLAIN_FRAGMENT_SHADER);
        glGenVertexArrays(1, &_array);
        glBindVertexArray(_array);
        glGenBuffers(1, &_corners);
        glBindBuffer(GL_ARRAY_BUFFER, _corners);
        glGenBuffers(1, &_indices);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Corner), nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Corner), reinterpret_cast<void*>(3 * sizeof(float)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Corner),
                              reinterpret_cast<void*>(5 * sizeof(float)));
        glEnable(GL_BLEND);
    }

    /// A surface's rows go up from its first, the screen's down from its top.
    void target(GLuint framebuffer, int width, int height) {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glViewport(0, 0, width, height);
        _targetWidth = width;
        _targetHeight = height;
        _isScreen = framebuffer == 0;
    }
    void screen() { target(0, _width, _height); }
    /// Draws within `x, y, width, height` of the target, counted from its top left.
    void clip(const std::int32_t (&rect)[4]) {
        if (rect[0] == 0 && rect[1] == 0 && rect[2] == _targetWidth && rect[3] == _targetHeight) {
            glDisable(GL_SCISSOR_TEST);
            return;
        }
        glEnable(GL_SCISSOR_TEST);
        glScissor(rect[0], _isScreen ? _targetHeight - rect[1] - rect[3] : rect[1], rect[2], rect[3]);
    }

    void draw(GLuint texture, const std::vector<Corner>& corners) {
        const GLuint program = texture ? _textured : _plain;
        glUseProgram(program);
        const float down = _isScreen ? -1.0f : 1.0f;
        glUniform4f(glGetUniformLocation(program, "toClip"), 2.0f / static_cast<float>(_targetWidth),
                    down * 2.0f / static_cast<float>(_targetHeight), -1.0f, -down);
        glBindTexture(GL_TEXTURE_2D, texture);
        const std::size_t quads = corners.size() / 4;
        if (quads > _indexedQuads) {
            std::vector<std::uint32_t> indices;
            indices.reserve(quads * 6);
            for (std::uint32_t quad = 0; quad < quads; ++quad) {
                for (const std::uint32_t corner : {0u, 1u, 2u, 2u, 1u, 3u}) {
                    indices.push_back(quad * 4 + corner);
                }
            }
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                         indices.data(), GL_STATIC_DRAW);
            _indexedQuads = quads;
        }
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners.size() * sizeof(Corner)), corners.data(),
                     GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * 6), GL_UNSIGNED_INT, nullptr);
    }

private:
    int _width;
    int _height;
    int _targetWidth = 0;
    int _targetHeight = 0;
    bool _isScreen = true;
    GLuint _textured = 0;
    GLuint _plain = 0;
    GLuint _array = 0;
    GLuint _corners = 0;
    GLuint _indices = 0;
    std::size_t _indexedQuads = 0;
};

GLuint makeTexture(int width, int height, const std::vector<std::uint8_t>& pixels) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.empty() ? nullptr : pixels.data());
    return texture;
}

/// The heap as a drawing game keeps it (`Host::createDisplay`): large blocks mapped on their own, and the free room at
/// the top kept up to 16 MiB, so that the driver's blocks of a frame do not come back as fresh pages at every frame.
/// Without it the floor's frames of many quads pay for those pages and the game's do not.
void keepTheHeapAsTheGameDoes() {
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    mallopt(M_TRIM_THRESHOLD, 16 * 1024 * 1024);
}

/// Frames timed from the start of one to the driver's end of it, as the bench's scenes time theirs.
class FrameClock {
public:
    void begin() { _startedAt = monotonicMilliseconds(); }
    void end() {
        glFinish();
        _ms += monotonicMilliseconds() - _startedAt;
        ++_frames;
    }
    void tell() const {
        std::printf("{\"event\":\"frames\",\"atMs\":%.2f,\"frames\":%d,\"frameMs\":%.3f}\n", monotonicMilliseconds(),
                    _frames, _frames > 0 ? _ms / _frames : 0.0);
    }

private:
    double _startedAt = 0;
    double _ms = 0;
    int _frames = 0;
};

/// As the bench's sprites scene: 4-pixel squares at 0.8 of their colour, each moving up to 120 pixels a second along
/// each axis and turning up to 6 radians a second, for a quarter of a second and then four seconds measured, in steps
/// of a sixtieth.
void drawSprites(int width, int height, int count) {
    constexpr int SIDE = 4;
    constexpr double STEP = 1.0 / 60;
    constexpr int WARM_UP_FRAMES = 15;
    constexpr int MEASURED_FRAMES = 240;
    struct Sprite {
        double x, y, speedX, speedY, rotation, spin;
    };
    std::mt19937 chance(1);
    const auto between = [&](double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(chance);
    };
    std::vector<Sprite> sprites(static_cast<std::size_t>(count));
    for (Sprite& sprite : sprites) {
        sprite = {between(0, width), between(0, height), between(-120, 120), between(-120, 120), 0, between(-6, 6)};
    }
    const std::uint8_t texel[4] = {204, 160, 48, 204}; // 0xffc83c at 0.8, premultiplied
    std::vector<std::uint8_t> pixels;
    for (int i = 0; i < SIDE * SIDE; ++i) {
        pixels.insert(pixels.end(), texel, texel + 4);
    }
    Quads quads(width, height);
    quads.screen();
    const GLuint texture = makeTexture(SIDE, SIDE, pixels);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0, 0, 0, 1);
    std::vector<Corner> corners(sprites.size() * 4);
    const auto bounce = [](double& position, double& speed, double limit) {
        if ((position < 0 && speed < 0) || (position > limit && speed > 0)) {
            speed = -speed;
        }
        position += speed * STEP;
    };
    FrameClock clock;
    for (int frame = 0; frame < WARM_UP_FRAMES + MEASURED_FRAMES; ++frame) {
        if (frame == WARM_UP_FRAMES) {
            clock = {};
        }
        clock.begin();
        Corner* corner = corners.data();
        for (Sprite& sprite : sprites) {
            bounce(sprite.x, sprite.speedX, width);
            bounce(sprite.y, sprite.speedY, height);
            sprite.rotation += sprite.spin * STEP;
            const auto cosine = static_cast<float>(std::cos(sprite.rotation) * SIDE / 2);
            const auto sine = static_cast<float>(std::sin(sprite.rotation) * SIDE / 2);
            constexpr float SIGNS[4][2] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
            for (const auto& [across, down] : SIGNS) {
                *corner++ = {static_cast<float>(sprite.x) + across * cosine - down * sine,
                             static_cast<float>(sprite.y) + across * sine + down * cosine,
                             1,
                             (across + 1) / 2,
                             (down + 1) / 2,
                             {255, 255, 255, 255}};
            }
        }
        glClear(GL_COLOR_BUFFER_BIT);
        quads.draw(texture, corners);
        clock.end();
    }
    clock.tell();
}

/// Reads what `skyrowan-playtest bench` wrote down of a scene's frames, in the machine's own byte order.
class Recording {
public:
    explicit Recording(const char* path) : _file(std::fopen(path, "rb")) {}
    ~Recording() {
        if (_file) {
            std::fclose(_file);
        }
    }
    bool isOpen() const { return _file != nullptr; }

    template <typename T>
    T read() {
        T value{};
        if (std::fread(&value, sizeof value, 1, _file) != 1) {
            _isAtEnd = true;
        }
        return value;
    }
    void read(void* bytes, std::size_t size) {
        if (size > 0 && std::fread(bytes, size, 1, _file) != 1) {
            _isAtEnd = true;
        }
    }
    bool isAtEnd() const { return _isAtEnd; }

private:
    std::FILE* _file;
    bool _isAtEnd = false;
};

/// The blend factors of the game's modes, in the order that the recording numbers them.
constexpr GLenum BLENDS[][2] = {
    {GL_ONE, GL_ONE_MINUS_SRC_ALPHA},
    {GL_ONE, GL_ONE_MINUS_SRC_ALPHA},
    {GL_ONE, GL_ONE},
    {GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA},
    {GL_ONE, GL_ONE_MINUS_SRC_COLOR},
    {GL_ZERO, GL_ONE_MINUS_SRC_ALPHA},
    {GL_ZERO, GL_SRC_ALPHA},
    {GL_ONE, GL_ZERO},
};

/// The frames of a recording, each drawn whole as it was written down, its surfaces made first (their pixels a
/// plain half-transparent grey, since what is in them does not change what drawing them costs).
///
/// The file: `u32 surfaces`, then each surface's `i32 width, i32 height, u8 mipmaps`; then frames, each `u32 steps`
/// and its steps, a step `u8 kind` (0 a clear, 1 a draw, 2 a clear of an area), `i32 target` (-1 the screen), a
/// clear's `u8 rgba[4]` (an area's followed by `i32 area[4]`), a draw's `i32 texture` (-1 none), `u8 blend`,
/// `u8 smooth`, `i32 clip[4]` and `u32 corners` with its corners. A surface is sampled as the game's renderer samples
/// it: smooth or not, from its smaller levels where it has them.
bool drawRecording(int width, int height, const char* path) {
    Recording recording(path);
    if (!recording.isOpen()) {
        std::fprintf(stderr, "Cannot read %s\n", path);
        return false;
    }
    struct Target {
        GLuint texture = 0;
        GLuint framebuffer = 0;
        int width = 0;
        int height = 0;
        bool mipmaps = false;
        bool smooth = true;
    };
    std::vector<Target> surfaces(recording.read<std::uint32_t>());
    for (Target& surface : surfaces) {
        surface.width = recording.read<std::int32_t>();
        surface.height = recording.read<std::int32_t>();
        surface.mipmaps = recording.read<std::uint8_t>() != 0;
        const std::vector<std::uint8_t> grey(static_cast<std::size_t>(surface.width * surface.height) * 4, 128);
        surface.texture = makeTexture(surface.width, surface.height, grey);
        if (surface.mipmaps) {
            glGenerateMipmap(GL_TEXTURE_2D);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        }
    }
    // Filters as the game's renderer sets them, changed only when they change.
    const auto sample = [](Target& surface, bool smooth) {
        if (smooth == surface.smooth) {
            return;
        }
        const GLint shrinking = surface.mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, smooth ? shrinking : GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
        surface.smooth = smooth;
    };
    Quads quads(width, height);
    const auto target = [&](std::int32_t index) {
        if (index < 0 || static_cast<std::size_t>(index) >= surfaces.size()) {
            quads.screen();
            return;
        }
        Target& surface = surfaces[static_cast<std::size_t>(index)];
        if (!surface.framebuffer) {
            glGenFramebuffers(1, &surface.framebuffer);
            glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, surface.texture, 0);
        }
        quads.target(surface.framebuffer, surface.width, surface.height);
    };
    FrameClock clock;
    std::vector<Corner> corners;
    for (std::uint32_t steps = recording.read<std::uint32_t>(); !recording.isAtEnd();
         steps = recording.read<std::uint32_t>()) {
        clock.begin();
        for (std::uint32_t step = 0; step < steps && !recording.isAtEnd(); ++step) {
            const auto kind = recording.read<std::uint8_t>();
            target(recording.read<std::int32_t>());
            if (kind == 0 || kind == 2) {
                std::uint8_t rgba[4];
                recording.read(rgba, sizeof rgba);
                if (kind == 2) {
                    std::int32_t area[4];
                    recording.read(area, sizeof area);
                    quads.clip(area);
                } else {
                    glDisable(GL_SCISSOR_TEST);
                }
                glClearColor(rgba[0] / 255.0f, rgba[1] / 255.0f, rgba[2] / 255.0f, rgba[3] / 255.0f);
                glClear(GL_COLOR_BUFFER_BIT);
                continue;
            }
            const auto texture = recording.read<std::int32_t>();
            const auto blend = std::min<std::uint8_t>(recording.read<std::uint8_t>(), std::size(BLENDS) - 1);
            const bool smooth = recording.read<std::uint8_t>() != 0;
            std::int32_t clip[4];
            recording.read(clip, sizeof clip);
            corners.resize(recording.read<std::uint32_t>());
            recording.read(corners.data(), corners.size() * sizeof(Corner));
            // The last mode draws without blending, as the game's renderer does.
            blend + 1 == std::size(BLENDS) ? glDisable(GL_BLEND) : glEnable(GL_BLEND);
            glBlendFunc(BLENDS[blend][0], BLENDS[blend][1]);
            quads.clip(clip);
            if (texture >= 0 && static_cast<std::size_t>(texture) < surfaces.size()) {
                Target& surface = surfaces[static_cast<std::size_t>(texture)];
                glBindTexture(GL_TEXTURE_2D, surface.texture);
                sample(surface, smooth);
                quads.draw(surface.texture, corners);
            } else {
                quads.draw(0, corners);
            }
        }
        clock.end();
    }
    clock.tell();
    return true;
}

} // namespace

int main(int argc, char** argv) {
    const int width = argc > 2 ? std::atoi(argv[1]) : 540;
    const int height = argc > 2 ? std::atoi(argv[2]) : 960;
    const char* scene = argc > 4 ? argv[3] : nullptr;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "No display: %s\n", SDL_GetError());
        return EXIT_FAILURE;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_Window* window = SDL_CreateWindow("Floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        std::fprintf(stderr, "No OpenGL ES 3.0: %s\n", SDL_GetError());
        return EXIT_FAILURE;
    }
    SDL_GL_SetSwapInterval(1);
    for (SDL_Event event; SDL_PollEvent(&event);) {
    }
    bool isDone = true;
    if (!scene) {
        drawOneQuad();
        SDL_GL_SwapWindow(window);
        std::printf("{\"event\":\"firstPicture\",\"atMs\":%.2f,\"processCpuMs\":%.2f}\n", monotonicMilliseconds(),
                    processCpuMilliseconds());
    } else if (std::strcmp(scene, "sprites") == 0) {
        keepTheHeapAsTheGameDoes();
        drawSprites(width, height, std::atoi(argv[4]));
    } else if (std::strcmp(scene, "quads") == 0) {
        keepTheHeapAsTheGameDoes();
        isDone = drawRecording(width, height, argv[4]);
    } else {
        std::fprintf(stderr, "No scene %s\n", scene);
        isDone = false;
    }
    std::fflush(stdout);
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return isDone ? EXIT_SUCCESS : EXIT_FAILURE;
}
