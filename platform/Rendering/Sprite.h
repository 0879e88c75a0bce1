#pragma once

#include <string>
#include <string_view>

#include "platform/Core/Math.h"

namespace Platform {

class DataNode;

/// A picture by name, made into pixels when it is first drawn: "icons/Coin" is data/pictures/icons/Coin.svg,
/// and "model:wands/Ember" is a portrait of the model "wands/Ember".
class Sprite {
public:
    Sprite() = default;
    explicit Sprite(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    explicit operator bool() const { return !_name.empty(); }
    bool operator==(const Sprite&) const = default;

    /// The model that it shows; empty for a drawn picture.
    std::string_view ModelName() const;
    /// Its file below data/.
    std::string Path() const;
    /// The picture's own width and height; a portrait is square. Throws `DataError` for a bad file.
    Vector2 Size() const;

    /// From its name in a data file. Refuses a picture that does not exist.
    void Read(const DataNode& node);

private:
    std::string _name;
};

} // namespace Platform
