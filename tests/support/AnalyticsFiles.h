#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Time/Workers.h"

namespace Testing {

/// The records of one analytics file, once the workers have written them. With `event`, only those.
inline std::vector<nlohmann::json> ReadEvents(const std::filesystem::path& dataFolder,
                                              const std::string& file, const std::string& event = {}) {
    Platform::Workers::Settle();
    std::vector<nlohmann::json> records;
    std::ifstream stream(dataFolder / "analytics" / (file + ".jsonl"));
    for (std::string line; std::getline(stream, line);) {
        auto record = nlohmann::json::parse(line);
        if (event.empty() || record["event"] == event) records.push_back(std::move(record));
    }
    return records;
}

} // namespace Testing
