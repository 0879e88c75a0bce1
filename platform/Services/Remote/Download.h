#pragma once

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace Platform {

struct DownloadLimits {
    std::chrono::milliseconds timeout = std::chrono::seconds(10);
    std::size_t maxBytes = 256 * 1024;
};

/// Its message never holds the URL, which may carry a token.
class DownloadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The body at a file, http or https URL, with certificates verified. It blocks, so it is for a worker, and
/// gives up as soon as the workers are stopping. Throws `DownloadError`.
std::string Download(const std::string& url, const DownloadLimits& limits);

std::string FileUrl(const std::filesystem::path& file);

} // namespace Platform
