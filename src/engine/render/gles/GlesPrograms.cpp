/*
 * Turns a draw's state into a bound shader program with its uniforms set. `use` asks `kindOf`
 * which program the state needs, has `link` build it at the first request and keeps it in
 * `_programs` for later draws. The programs share one vertex shader and one fragment opening, and
 * differ only in the body. Their context must be current for drawing and for destruction.
 */
#include "engine/render/gles/GlesPrograms.h"

#include "engine/core/Error.h"

#include <GLES3/gl3.h>

#include <string>

namespace skyrowan {
namespace {

// The third coordinate becomes w, by which the GPU divides, so the offset is multiplied by it
// beforehand. With scale 0.01 and offset -1, x = 100 and z = 2 give (1 - 2) / 2 = -0.5. The
// locations must match `Attribute`.
constexpr const char* VERTEX_SHADER = R"(#version 300 es
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 texCoords;
layout(location = 2) in vec4 color;
uniform vec4 toClipSpace;
out vec2 uv;
out vec4 tint;
void main() {
    uv = texCoords;
    tint = color;
    gl_Position = vec4(position.xy * toClipSpace.xy + toClipSpace.zw * position.z, 0.0, position.z);
})";

constexpr const char* FRAGMENT_HEAD = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
uniform float values[20];
in vec2 uv;
in vec4 tint;
out vec4 result;
void main() {)";

constexpr const char* PLAIN_BODY = "result = tint;";

constexpr const char* TEXTURED_BODY = "result = texture(picture, uv) * tint;";

// A discarded fragment leaves the stencil alone too, so a mask step with threshold 0 skips fully
// transparent texels.
constexpr const char* THRESHOLD_BODY = R"(
    vec4 texel = texture(picture, uv);
    if (texel.a <= values[0]) discard;
    result = texel * tint;)";

// The matrix works on plain colours, so alpha is divided out first and multiplied in again after.
// Each row takes five values, the fifth being added: row 1 reads `values[5]` to `values[9]`.
constexpr const char* COLOR_MATRIX_BODY = R"(
    vec4 texel = texture(picture, uv);
    texel.rgb /= max(texel.a, 0.0001);
    vec4 mixed;
    for (int row = 0; row < 4; ++row) {
        int at = row * 5;
        mixed[row] = dot(texel, vec4(values[at], values[at + 1], values[at + 2], values[at + 3])) + values[at + 4];
    }
    mixed = clamp(mixed, 0.0, 1.0);
    result = vec4(mixed.rgb * mixed.a, mixed.a) * tint;)";

// Blurs along one direction. Dividing by the weights' sum keeps the brightness: a reach of 2 with
// deviation 1 sums to 1 + 2 * 0.607 + 2 * 0.135 = 2.48.
constexpr const char* BLUR_BODY = R"(
    vec2 stride = vec2(values[0], values[1]);
    vec4 sum = textureLod(picture, uv, 0.0);
    float total = 1.0;
    for (float i = 1.0; i <= values[2]; i += 1.0) {
        float weight = exp(-0.5 * i * i / (values[3] * values[3]));
        sum += (textureLod(picture, uv + stride * i, 0.0) + textureLod(picture, uv - stride * i, 0.0)) * weight;
        total += 2.0 * weight;
    }
    result = sum / total * tint;)";

constexpr const char* SILHOUETTE_BODY = "result = tint * min(texture(picture, uv).a * values[0], 1.0);";

// Indexed by `Kind`, so both orders must agree.
constexpr const char* FRAGMENT_BODIES[] = {PLAIN_BODY,        TEXTURED_BODY, THRESHOLD_BODY,
                                           COLOR_MATRIX_BODY, BLUR_BODY,     SILHOUETTE_BODY};

void attachShader(GLuint program, GLenum type, const std::string& source) {
    const GLuint shader = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader: it lives on until its program is deleted.
    glDeleteShader(shader);
}

} // namespace

GlesPrograms::~GlesPrograms() {
    for (const Program& program : _programs) {
        glDeleteProgram(program.id);
    }
}

void GlesPrograms::use(const DrawState& state, const std::array<float, 4>& toClipSpace) {
    const Kind kind = kindOf(state);
    Program& program = _programs[kind];
    // GL never names a program 0, so 0 means not yet linked. When `link` throws, the slot stays 0
    // and the next use tries again.
    if (program.id == 0) {
        program = link(kind);
    }
    glUseProgram(program.id);
    glUniform4fv(program.toClipSpace, 1, toClipSpace.data());
    if (kind == THRESHOLD) {
        glUniform1fv(program.values, 1, &state.alphaThreshold);
    } else if (state.shading) {
        glUniform1fv(program.values, static_cast<GLsizei>(state.shading->values.size()), state.shading->values.data());
    }
}

GlesPrograms::Kind GlesPrograms::kindOf(const DrawState& state) {
    // A missing texture outranks any shading, and shading outranks the threshold. A threshold of 0
    // still counts as set; only a negative one turns the test off.
    if (!state.texture) {
        return PLAIN;
    }
    if (!state.shading) {
        return state.alphaThreshold < 0 ? TEXTURED : THRESHOLD;
    }
    switch (state.shading->kind) {
    case Shading::Kind::ColorMatrix:
        return COLOR_MATRIX;
    case Shading::Kind::Blur:
        return BLUR;
    case Shading::Kind::Silhouette:
        return SILHOUETTE;
    }
    return TEXTURED;
}

GlesPrograms::Program GlesPrograms::link(Kind kind) {
    const GLuint id = glCreateProgram();
    attachShader(id, GL_VERTEX_SHADER, VERTEX_SHADER);
    attachShader(id, GL_FRAGMENT_SHADER, std::string(FRAGMENT_HEAD) + FRAGMENT_BODIES[kind] + "}");
    glLinkProgram(id);

    GLint linked = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        std::array<char, 512> log{};
        glGetProgramInfoLog(id, log.size(), nullptr, log.data());
        glDeleteProgram(id);
        throw Error("The graphics driver refused a shader: {}", log.data());
    }
    return {id, glGetUniformLocation(id, "toClipSpace"), glGetUniformLocation(id, "values")};
}

} // namespace skyrowan
