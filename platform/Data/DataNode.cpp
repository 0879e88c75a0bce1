/*
 * Parses JSON text into a shared document and hands out light views of its values, which convert
 * them to the program's types. A view keeps the document alive and points straight into its tree,
 * so the tree must not change once parsed. Lookups and list walks make further views of the same
 * document. The readers check the JSON type before converting, and a failed check ends in `Fail`,
 * which searches the tree for the view's place and throws.
 */
#include "platform/Data/DataNode.h"

#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Platform {

using Json = nlohmann::ordered_json;

struct DataNode::Document {
    std::string source;
    Json root;
};

namespace {

// Limits how deep the recursion in `PathTo` can go, whatever the file holds.
constexpr int kMaxDepth = 64;

/// The way from `node` down to `wanted`, such as ".pieces[3].kind". Worked out only for a complaint.
std::optional<std::string> PathTo(const Json& node, const Json* wanted) {
    // Compares addresses, not contents, so an equal value elsewhere in the document is not
    // mistaken for the wanted one.
    if (&node == wanted) return "";
    if (!node.is_structured()) return std::nullopt;
    for (const auto& item : node.items()) {
        if (const auto rest = PathTo(item.value(), wanted)) {
            // Each level puts its own step before the rest: ".kind" becomes "[3].kind", then
            // ".pieces[3].kind".
            return (node.is_array() ? "[" + item.key() + "]" : "." + item.key()) + *rest;
        }
    }
    return std::nullopt;
}

} // namespace

DataNode::DataNode(std::shared_ptr<const Document> document, const Json& value)
    : _document(std::move(document)), _value(&value) {}

DataNode DataNode::Parse(std::string_view json, std::string source) {
    const auto document = std::make_shared<Document>();
    document->source = std::move(source);
    try {
        document->root = Json::parse(json, [&](int depth, Json::parse_event_t, const Json&) {
            // `DataError` is no `Json::exception`, so it passes the handler below unchanged.
            if (depth > kMaxDepth) throw DataError(document->source + ": nested too deeply");
            return true;
        });
    } catch (const Json::exception& error) {
        const std::string_view message = error.what();
        // The library's messages start with a tag such as "[json.exception.parse_error.101] "; the
        // cut leaves the text after it.
        throw DataError(fmt::format("{}: {}", document->source, message.substr(message.find("] ") + 2)));
    }
    return {document, document->root};
}

bool DataNode::IsNumber() const {
    return _value->is_number();
}

bool DataNode::IsText() const {
    return _value->is_string();
}

bool DataNode::IsList() const {
    return _value->is_array();
}

bool DataNode::IsObject() const {
    return _value->is_object();
}

DataNode DataNode::operator[](std::string_view key) const {
    auto field = Find(key);
    // A missing field has no place of its own, so the complaint names the object that lacks it.
    if (!field) Fail(fmt::format("missing field \"{}\"", key));
    return std::move(*field);
}

// Compares the keys one by one, in file order. A field holding null counts as found, so `Get` does
// not use its fallback for it.
std::optional<DataNode> DataNode::Find(std::string_view key) const {
    if (!IsObject()) Fail("expected an object");
    for (const auto& [name, value] : _value->get_ref<const Json::object_t&>()) {
        if (name == key) return DataNode(_document, value);
    }
    return std::nullopt;
}

std::vector<DataNode> DataNode::Items() const {
    if (!IsList()) Fail("expected a list");
    std::vector<DataNode> items;
    items.reserve(_value->size());
    for (const Json& item : *_value) items.push_back({_document, item});
    return items;
}

std::vector<std::pair<std::string, DataNode>> DataNode::Fields() const {
    if (!IsObject()) Fail("expected an object");
    std::vector<std::pair<std::string, DataNode>> fields;
    for (const auto& [name, value] : _value->get_ref<const Json::object_t&>()) {
        fields.emplace_back(name, DataNode(_document, value));
    }
    return fields;
}

void DataNode::AllowOnly(std::span<const std::string_view> keys) const {
    if (!IsObject()) Fail("expected an object");
    for (const auto& [name, value] : _value->get_ref<const Json::object_t&>()) {
        if (std::ranges::find(keys, name) == keys.end()) {
            // Stops at the first unknown field, and gives the place of the object around it.
            Fail(fmt::format("unknown field \"{}\"; expected one of {}", name, fmt::join(keys, ", ")));
        }
    }
}

void DataNode::Fail(std::string_view problem) const {
    std::string place = PathTo(_document->root, _value).value_or("");
    // Drops the leading dot, so ".pieces[3].kind" reads "pieces[3].kind". For the root the place
    // is empty, and its separator is left out as well.
    if (place.starts_with('.')) place.erase(0, 1);
    throw DataError(fmt::format("{}: {}{}{}", _document->source, place, place.empty() ? "" : ": ", problem));
}

void DataNode::FailUnknown(std::string_view what) const {
    // If the value is no text, `As` fails first with its own complaint.
    Fail(fmt::format("unknown {} \"{}\"", what, As<std::string>()));
}

void DataNode::FailRange(double min, double max) const {
    // Seven digits suit a float's precision: 0.1f widened to double still prints as 0.1.
    Fail(fmt::format("expected a number from {:.7g} to {:.7g}", min, max));
}

void DataNode::ReadInto(bool& value) const {
    if (!_value->is_boolean()) Fail("expected true or false");
    value = _value->get<bool>();
}

void DataNode::ReadInto(int& value) const {
    // Refuses 3.0 as well as 3.5, since both are stored as floating-point numbers.
    if (!_value->is_number_integer()) Fail("expected a whole number");
    // The range is checked as double, which holds every `int` exactly, so 3000000000 is refused
    // instead of wrapping round.
    value = ToInt(InRange<double>(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void DataNode::ReadInto(float& value) const {
    // Checked before narrowing: 1e39 fits a double but no float, and is refused.
    value = static_cast<float>(
        InRange<double>(std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max()));
}

void DataNode::ReadInto(double& value) const {
    if (!IsNumber()) Fail("expected a number");
    value = _value->get<double>();
}

void DataNode::ReadInto(std::string& value) const {
    if (!IsText()) Fail("expected a text");
    value = _value->get<std::string>();
}

void DataNode::ReadInto(Vector2& value) const {
    // Filled first, so a bad entry leaves the caller's `value` untouched.
    std::array<float, 2> numbers{};
    ReadNumbers(numbers);
    value = {numbers[0], numbers[1]};
}

void DataNode::ReadInto(Vector3& value) const {
    std::array<float, 3> numbers{};
    ReadNumbers(numbers);
    value = {numbers[0], numbers[1], numbers[2]};
}

void DataNode::ReadInto(Color& value) const {
    // Text that does not parse and a value that is no text end in the same complaint.
    const auto color = IsText() ? Color::Parse(As<std::string>()) : std::nullopt;
    if (!color) Fail("expected a colour such as \"#FFC83D\"");
    value = *color;
}

void DataNode::ReadNumbers(std::span<float> numbers) const {
    if (!IsList() || _value->size() != numbers.size())
        Fail(fmt::format("expected a list of {} numbers", numbers.size()));
    // Wrapping each entry in a node lets a complaint name it, such as "position[1]".
    for (std::size_t i = 0; i < numbers.size(); ++i)
        numbers[i] = DataNode(_document, (*_value)[i]).As<float>();
}

} // namespace Platform
