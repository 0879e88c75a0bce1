#include "framework/Utility/ObjectSummary.h"

#include "platform/Text/Format.h"

namespace Korvale::Varnel::Common::inline Utility::Extensions {

std::string SummaryLines(std::string_view names, std::initializer_list<std::string> values) {
    const std::vector<std::string> labels = Split(names, ",");
    std::string lines;
    std::size_t index = 0;
    for (const std::string& value : values) lines += Format("{0}: {1}\n", Trim(labels.at(index++)), value);
    return lines;
}

} // namespace Korvale::Varnel::Common::inline Utility::Extensions
