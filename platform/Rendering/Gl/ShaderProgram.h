#pragma once

#include <string_view>

#include "platform/Core/Color.h"
#include "platform/Core/Math.h"
#include "platform/Rendering/Gl/GlObject.h"

namespace Platform {

/// The shaders data/shaders/<name>.vert and .frag, linked. The files leave out the version and the default
/// precision, and may `#include "Other.glsl"` from the same folder.
class ShaderProgram {
public:
    /// `variant` is defined as a macro in both. Throws `DataError` with the compiler's complaint.
    explicit ShaderProgram(std::string_view name, std::string_view variant = {});
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    void Use() const { glUseProgram(_program); }

    /// Set a uniform of the program in use. One that the shaders do not read is ignored.
    void Set(const char* uniform, int value) const;
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, Vector2 value) const;
    void Set(const char* uniform, Vector3 value) const;
    void Set(const char* uniform, Vector4 value) const;
    void Set(const char* uniform, Color value) const;
    void Set(const char* uniform, const Matrix4& value) const;

private:
    GLint Locate(const char* uniform) const { return glGetUniformLocation(_program, uniform); }

    GLuint _program;
};

} // namespace Platform
