#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Core/Color.h"
#include "platform/Core/Math.h"

namespace Platform {

class DataNode;

enum class Shader { Lit, Unlit, Transparent, Additive, Liquid };

/// How a mesh is shaded. A plain value: each renderer has its own.
///
/// "_BaseColor" multiplies the model's colours and "_BaseMap" is the scrolling pattern. The liquid shader
/// also reads "_FillAmount", "_WobbleX" and "_WobbleZ".
class Material {
public:
    Shader shader = Shader::Lit;
    std::vector<std::string> keywords;

    Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, Color value);
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    Vector4 GetVector(std::string_view name) const;
    void SetVector(std::string_view name, Vector4 value);
    Vector2 GetTextureOffset(std::string_view name) const;
    void SetTextureOffset(std::string_view name, Vector2 offset);

    void Read(const DataNode& node);
};

} // namespace Platform
