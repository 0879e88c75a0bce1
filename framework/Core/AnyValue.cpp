/*
 * Turns a value of run-time type into text by visiting whichever alternative it holds.
 */
#include "framework/Core/AnyValue.h"

#include "platform/Text/Format.h"

namespace Korvale::Varnel::Common::inline Core {
namespace {

struct TextOf {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(const std::string& text) const { return text; }
    // Takes the bool and number alternatives; the exact overloads above win for text and no value.
    std::string operator()(auto number) const { return ToText(number); }
};

} // namespace

std::string ValueText(const AnyValue& value) {
    return std::visit(TextOf(), value);
}

} // namespace Korvale::Varnel::Common::inline Core
