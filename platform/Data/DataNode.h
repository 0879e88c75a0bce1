#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/Core/Color.h"
#include "platform/Core/Math.h"

namespace Platform {

/// A data file that is missing or wrong. The message names the file, the place in it and what was expected.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A value in a JSON data file that knows where it stands, so that every complaint can say so:
/// `data/levels/Level07.json: pieces[3].kind: unknown piece "gaet"`. Wrong data throws `DataError`.
class DataNode {
public:
    /// `source` names the text in error messages.
    static DataNode Parse(std::string_view json, std::string source);

    bool IsNumber() const;
    bool IsText() const;
    bool IsList() const;
    bool IsObject() const;

    /// A field that must be there.
    DataNode operator[](std::string_view key) const;
    std::optional<DataNode> Find(std::string_view key) const;
    bool Has(std::string_view key) const { return Find(key).has_value(); }
    /// The entries of a list.
    std::vector<DataNode> Items() const;
    /// The fields of an object, in the file's order.
    std::vector<std::pair<std::string, DataNode>> Fields() const;
    /// Refuses any other field, so that a misspelt one is not silently ignored.
    void AllowOnly(std::initializer_list<std::string_view> keys) const { AllowOnly(std::span(keys)); }
    void AllowOnly(std::span<const std::string_view> keys) const;

    /// The value as a bool, int, float, double, string, `Vector2`, `Vector3`, `Color` ("#RRGGBB[AA]"), any
    /// record with `void Read(const DataNode&)`, or a vector of one of these.
    template <class T>
    T As() const {
        T value{};
        ReadInto(value);
        return value;
    }

    /// A field that may be left out.
    template <class T>
    T Get(std::string_view key, T fallback) const {
        Read(key, fallback);
        return fallback;
    }

    /// Overwrites `value` when the field is there.
    template <class T>
    void Read(std::string_view key, T& value) const {
        if (const auto field = Find(key)) field->ReadInto(value);
    }

    /// A number from `min` to `max`.
    template <class T>
    T InRange(T min, T max) const {
        const T value = As<T>();
        if (value < min || value > max) FailRange(min, max);
        return value;
    }

    /// One of some names: `node.OneOf<Side>("side", {{"left", Side::Left}, {"right", Side::Right}})`.
    template <class T>
    T OneOf(std::string_view what, std::initializer_list<std::pair<std::string_view, T>> choices) const {
        const auto name = As<std::string>();
        for (const auto& [choice, value] : choices) {
            if (choice == name) return value;
        }
        FailUnknown(what);
    }

    [[noreturn]] void Fail(std::string_view problem) const;
    /// Fails with: unknown <what> "<this text>".
    [[noreturn]] void FailUnknown(std::string_view what) const;

private:
    struct Document;

    DataNode(std::shared_ptr<const Document> document, const nlohmann::ordered_json& value);

    void ReadInto(bool& value) const;
    void ReadInto(int& value) const;
    void ReadInto(float& value) const;
    void ReadInto(double& value) const;
    void ReadInto(std::string& value) const;
    void ReadInto(Vector2& value) const;
    void ReadInto(Vector3& value) const;
    void ReadInto(Color& value) const;

    template <class T>
    void ReadInto(std::vector<T>& values) const {
        values.clear();
        for (const DataNode& item : Items()) values.push_back(item.As<T>());
    }

    template <class T>
    void ReadInto(std::optional<T>& value) const {
        value = As<T>();
    }

    template <class T>
    void ReadInto(T& record) const {
        record.Read(*this);
    }

    void ReadNumbers(std::span<float> numbers) const;
    [[noreturn]] void FailRange(double min, double max) const;

    std::shared_ptr<const Document> _document;
    const nlohmann::ordered_json* _value;
};

} // namespace Platform
