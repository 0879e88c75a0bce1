/*
 * Cuts a script line into words and turns them into numbers or places, throwing Failure with a
 * readable complaint when one does not fit. The unread part always begins at a word or is empty,
 * because blanks and comments are skipped at construction and after each word. It is a view, so
 * the line has to outlive the object.
 */
#include "tests/playtest/Arguments.h"

#include <fmt/core.h>

#include "platform/Text/Format.h"
#include "tests/playtest/Driver.h"

namespace Playtest {
namespace {

constexpr std::string_view kBlanks = " \t\r";
constexpr double kLongestWait = 24.0 * 3600.0;

/// From the next word on; empty when only blanks or a comment are left.
std::string_view SkipBlanks(std::string_view text) {
    const std::size_t start = text.find_first_not_of(kBlanks);
    return start == std::string_view::npos || text[start] == '#' ? std::string_view() : text.substr(start);
}

} // namespace

Arguments::Arguments(std::string_view line) : _rest(SkipBlanks(line)) {}

bool Arguments::IsNumberNext() const {
    // Looks without consuming. A number in quotes does not count, as the quote is part of what is
    // parsed.
    return ParseDouble(_rest.substr(0, _rest.find_first_of(kBlanks))).has_value();
}

std::string Arguments::Word(std::string_view what) {
    if (IsEmpty()) throw Failure(fmt::format("expected {}", what));
    const bool isQuoted = _rest.front() == '"';
    if (isQuoted) _rest.remove_prefix(1);

    const std::size_t end = _rest.find_first_of(isQuoted ? "\"" : kBlanks);
    if (isQuoted && end == std::string_view::npos) throw Failure("expected a closing quote");
    std::string word(_rest.substr(0, end));
    // Steps over the blank or closing quote that ended the word.
    _rest = end == std::string_view::npos ? std::string_view() : SkipBlanks(_rest.substr(end + 1));
    return word;
}

// Joins the words with single blanks, so wider gaps shrink and quotes disappear.
std::string Arguments::Text(std::string_view what) {
    std::string text = Word(what);
    while (!IsEmpty()) text += " " + Word(what);
    return text;
}

double Arguments::Number(std::string_view what, double min, double max) {
    const std::string word = Word(what);
    const std::optional<double> number = ParseDouble(word);
    // NaN fails both comparisons and is refused with the rest.
    if (number && *number >= min && *number <= max) return *number;
    throw Failure(fmt::format("expected {} from {} to {}, not \"{}\"", what, min, max, word));
}

float Arguments::Seconds() {
    return static_cast<float>(Number("seconds", 0.0, kLongestWait));
}

Vector2 Arguments::Place() {
    constexpr std::string_view kWhat = "a fraction of the screen";
    // Braces evaluate from left to right, so x is read before y.
    return {Number(kWhat, 0.0, 1.0), Number(kWhat, 0.0, 1.0)};
}

void Arguments::ExpectEnd() const {
    if (!IsEmpty()) throw Failure(fmt::format("did not expect \"{}\"", _rest));
}

} // namespace Playtest
