/*
 * Turns a type's qualified name into its short log name. One recursive parser reads the text from
 * left to right, drops the qualifiers and swaps built-in types through a table. Nested calls share
 * one shrinking view, so each continues where the last stopped.
 */
#include "framework/Utility/TypeNames.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "platform/Core/TypeName.h"
#include "platform/Text/Format.h"

namespace Korvale::Varnel::Common::inline Utility {
namespace {

struct BuiltInType {
    std::string_view sourceName;
    std::string_view logName;
    /// The arguments after these are allocators and comparers.
    std::size_t shownArguments = 0;
};

constexpr BuiltInType kBuiltInTypes[] = {
    {"bool", "Boolean"},        {"char", "Char"},
    {"int", "Int32"},           {"long", "Int64"},
    {"float", "Single"},        {"double", "Double"},
    {"basic_string", "String"}, {"vector", "List", 1},
    {"map", "Dictionary", 2},   {"unordered_map", "Dictionary", 2},
};

/// Consumes one type from the front of `text`, up to the comma or bracket that ends it.
std::string TakeType(std::string_view& text) {
    std::string name;
    std::vector<std::string> arguments;
    while (!text.empty() && text.front() != ',' && text.front() != '>') {
        const char letter = text.front();
        if (letter == '<') {
            do {
                // Removes the opening bracket at first, then each comma. The nested call leaves
                // its end mark in place for this loop.
                text.remove_prefix(1);
                arguments.push_back(TakeType(text));
            } while (text.starts_with(','));
        } else if (letter == ':') {
            // What was read so far was only a qualifier.
            name.clear();
            arguments.clear();
        } else {
            name += letter;
        }
        // After an argument list this removes the closing bracket, unless the text ended early.
        if (!text.empty()) text.remove_prefix(1);
    }

    // A space after a comma would defeat the lookup.
    name = std::string(Trim(name));
    const auto builtIn = std::ranges::find(kBuiltInTypes, name, &BuiltInType::sourceName);
    if (builtIn != std::end(kBuiltInTypes)) {
        name = builtIn->logName;
        // A vector's allocator is cut here, leaving `List<Int32>`. The minimum avoids adding empty
        // arguments.
        arguments.resize(std::min(arguments.size(), builtIn->shownArguments));
    }
    return arguments.empty() ? name : fmt::format("{}<{}>", name, fmt::join(arguments, ", "));
}

} // namespace

std::string Extensions::GetFormattedName(const std::type_info& type) {
    const std::string qualified = QualifiedTypeName(type);
    std::string_view rest = qualified;
    return TakeType(rest);
}

} // namespace Korvale::Varnel::Common::inline Utility
