#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Core/Color.h"
#include "platform/Core/Math.h"

namespace Platform {

class DataNode;

enum class Shader { Lit, Unlit, Transparent, Additive, Liquid };
enum class Pattern { None, Stripes, Chevrons };

/// How a mesh is shaded. A plain value: each renderer has its own.
///
/// "_BaseColor" multiplies the model's colours and "_BaseMap" is the scrolling pattern. The liquid shader
/// also reads "_FillAmount", "_WobbleX" and "_WobbleZ". docs/art.md lists every parameter.
class Material {
public:
    Shader shader = Shader::Lit;
    Pattern pattern = Pattern::None;
    std::vector<std::string> keywords;

    /// A colour that was never set is white, and any other parameter zero.
    Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, Color value);
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    Vector4 GetVector(std::string_view name, Vector4 fallback = {}) const;
    void SetVector(std::string_view name, Vector4 value);
    Vector2 GetTextureOffset(std::string_view name) const;
    void SetTextureOffset(std::string_view name, Vector2 offset);

    void Read(const DataNode& node);

private:
    struct Parameter {
        std::string name;
        Vector4 value;
    };

    std::vector<Parameter> _parameters;
};

} // namespace Platform
