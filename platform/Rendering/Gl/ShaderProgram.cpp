/*
 * Builds a program from two shader files and sets its uniforms by name. Each stage goes through
 * `ReadSource`, which pastes in the includes, and `Attach`, which adds the common header and
 * compiles; `Link` then joins them. A failure in any step surfaces as an exception from the
 * constructor, so a program that exists has linked.
 */
#include "platform/Rendering/Gl/ShaderProgram.h"

#include <array>
#include <string>

#include <fmt/core.h>

#include "platform/Data/Assets.h"

namespace Platform {
namespace {

using InfoLog = std::array<char, 1024>;

std::string ReadSource(const std::string& path) {
    constexpr std::string_view kInclude = "#include \"";
    std::string source = Assets::ReadFile(path);
    for (std::size_t start = 0; (start = source.find(kInclude, start)) != std::string::npos;) {
        const std::size_t name = start + kInclude.size();
        const std::size_t end = source.find('"', name);
        const std::string included = Assets::ReadFile("shaders/" + source.substr(name, end - name));
        source.replace(start, end + 1 - start, included);
        // Goes on after the pasted text, so an include inside an included file is not expanded.
        start += included.size();
    }
    return source;
}

void Attach(GLuint program, GLenum stage, const std::string& path, std::string_view variant) {
    const std::string source = fmt::format("#version 300 es\nprecision highp float;\n{}{}\n#line 1\n{}",
                                           variant.empty() ? "" : "#define ", variant, ReadSource(path));
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // It lives on for as long as it is attached.
    glDeleteShader(shader);

    // The shader may still be queried after its deletion, as the program holds it. On failure it
    // goes when the constructor deletes the program.
    GLint isCompiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (isCompiled) return;
    // A longer complaint is cut to 1023 characters and the closing null.
    InfoLog log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    throw DataError(fmt::format("data/{}: {}", path, log.data()));
}

void Link(GLuint program, std::string_view name) {
    glLinkProgram(program);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (isLinked) return;
    InfoLog log{};
    glGetProgramInfoLog(program, log.size(), nullptr, log.data());
    throw DataError(fmt::format("data/shaders/{}: {}", name, log.data()));
}

} // namespace

ShaderProgram::ShaderProgram(std::string_view name, std::string_view variant) : _program(glCreateProgram()) {
    try {
        Attach(_program, GL_VERTEX_SHADER, fmt::format("shaders/{}.vert", name), variant);
        Attach(_program, GL_FRAGMENT_SHADER, fmt::format("shaders/{}.frag", name), variant);
        Link(_program, name);
    } catch (...) {
        // A constructor that throws never gets its destructor run, so the program must be deleted
        // here.
        glDeleteProgram(_program);
        throw;
    }
}

ShaderProgram::~ShaderProgram() {
    glDeleteProgram(_program);
}

// Samplers are set through this one too, with the number of their texture unit. For a name that is
// not found `Locate` gives -1, which OpenGL passes over silently.
void ShaderProgram::Set(const char* uniform, int value) const {
    glUniform1i(Locate(uniform), value);
}

void ShaderProgram::Set(const char* uniform, float value) const {
    glUniform1f(Locate(uniform), value);
}

void ShaderProgram::Set(const char* uniform, Vector2 value) const {
    glUniform2f(Locate(uniform), value.x, value.y);
}

void ShaderProgram::Set(const char* uniform, Vector3 value) const {
    glUniform3f(Locate(uniform), value.x, value.y, value.z);
}

void ShaderProgram::Set(const char* uniform, Vector4 value) const {
    glUniform4f(Locate(uniform), value.x, value.y, value.z, value.w);
}

// The colour goes over as it is, with no multiplying by alpha.
void ShaderProgram::Set(const char* uniform, Color value) const {
    glUniform4f(Locate(uniform), value.r, value.g, value.b, value.a);
}

// GLM stores matrices column by column, as OpenGL expects, so nothing is transposed and the 16
// floats are read in one run.
void ShaderProgram::Set(const char* uniform, const Matrix4& value) const {
    glUniformMatrix4fv(Locate(uniform), 1, GL_FALSE, &value[0][0]);
}

} // namespace Platform
