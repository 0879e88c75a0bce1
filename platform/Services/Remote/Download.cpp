/*
 * Fetches one document into memory with libcurl, blocking the calling thread. Download splits the
 * address to decide which checks apply, sets up one transfer through Configure and runs it in
 * Perform, while Receive gathers the bytes in a Body that carries its own limit. The transfer
 * still gets the URL as it was given, and the split pieces only steer the checks and options.
 * Failures leave as DownloadError. FileUrl builds the kind of file URL that Download takes.
 */
#include "platform/Services/Remote/Download.h"

#include <cctype>
#include <memory>
#include <optional>

#include <curl/curl.h>
#include <fmt/core.h>

#include "platform/Engine/Application.h"
#include "platform/Time/Workers.h"

namespace Platform {
namespace {

/// The longest that quitting waits for a transfer to notice.
constexpr int kPollMilliseconds = 10;
constexpr long kMaxRedirects = 4;
constexpr long kHttpOk = 200;

// The release function is part of the type, so the pointer needs no deleter passed to it, and a
// null pointer releases nothing.
template <class T, auto Release>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Release), Release>>;

struct Address {
    std::string scheme;
    std::string host;
    std::string path;

    bool IsFile() const { return scheme == "file"; }
    bool IsLoopback() const { return host == "localhost" || host == "127.0.0.1" || host == "[::1]"; }
};

struct Body {
    std::string bytes;
    std::size_t limit = 0;
};

Address ParseUrl(const std::string& url) {
    const Owned<CURLU, curl_url_cleanup> parsed(curl_url());
    // Without flags a scheme is required, so "values.json" alone is refused rather than taken for
    // a host name.
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) {
        throw DownloadError("the address is not a URL");
    }
    const auto piece = [&](CURLUPart which, unsigned flags) {
        char* text = nullptr;
        curl_url_get(parsed.get(), which, &text, flags);
        // The caller must free curl's text. The returned string is copied from it before this
        // owner lets go.
        const Owned<char, curl_free> owned(text);
        return std::string(text ? text : "");
    };
    // The path is decoded because it is looked up on disk: "/a%20b" must be checked as "/a b".
    return {piece(CURLUPART_SCHEME, 0), piece(CURLUPART_HOST, 0), piece(CURLUPART_PATH, CURLU_URLDECODE)};
}

std::size_t Receive(char* data, std::size_t /*one*/, std::size_t count, void* target) {
    Body& body = *static_cast<Body*>(target);
    // Any return other than `count` makes curl end with CURLE_WRITE_ERROR. The subtraction cannot
    // wrap, as the size never passes the limit: with 90 of 100 bytes held, 10 more fit and 11 are
    // refused.
    if (count > body.limit - body.bytes.size()) return 0;
    body.bytes.append(data, count);
    return count;
}

void Configure(CURL* transfer, const Address& address, const DownloadLimits& limits) {
    curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, "file,http,https");
    // A server may not send us to a local file, nor from a secure address to a plain one.
    curl_easy_setopt(transfer, CURLOPT_REDIR_PROTOCOLS_STR,
                     address.scheme == "https" ? "https" : "http,https");
    curl_easy_setopt(transfer, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(transfer, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(transfer, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(transfer, CURLOPT_SSL_VERIFYHOST, 2L);
    // This bounds the whole transfer, redirects included, not each step of it.
    curl_easy_setopt(transfer, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.timeout.count()));
    // Curl must not use signals for its time-outs, since transfers run on worker threads.
    curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
    // Otherwise giving up waits for a name look-up that is still under way.
    curl_easy_setopt(transfer, CURLOPT_QUICK_EXIT, 1L);
    if (address.IsLoopback()) curl_easy_setopt(transfer, CURLOPT_PROXY, "");
}

// Drives the transfer through the multi interface, whose short polls let the loop notice that the
// workers are stopping.
CURLcode Perform(CURL* transfer) {
    const Owned<CURLM, curl_multi_cleanup> multi(curl_multi_init());
    curl_multi_add_handle(multi.get(), transfer);

    int count = 0;
    while (curl_multi_perform(multi.get(), &count) == CURLM_OK && count > 0 && !Workers::IsStopping()) {
        curl_multi_poll(multi.get(), nullptr, 0, kPollMilliseconds, nullptr);
    }
    // There is a message only if the transfer ended. A loop left early has none, and that counts
    // as aborted.
    const CURLMsg* message = curl_multi_info_read(multi.get(), &count);
    const CURLcode result = message ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
    // The result is copied out first, because the message does not outlive the removal of its
    // handle.
    curl_multi_remove_handle(multi.get(), transfer);
    return result;
}

} // namespace

std::string Download(const std::string& url, const DownloadLimits& limits) {
    // Runs once, even when several workers arrive together, and a failed start is remembered for
    // later calls.
    static const bool kIsStarted = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    const Owned<CURL, curl_easy_cleanup> transfer(kIsStarted ? curl_easy_init() : nullptr);
    if (!transfer) throw DownloadError("the transfer library did not start");

    const Address address = ParseUrl(url);
    // Stays empty for a file, and otherwise lasts until the function returns or throws.
    std::optional<Workers::NetworkWait> networkWait;
    if (address.IsFile()) {
        // Reading a pipe or a device could block for ever, out of the time-out's reach.
        std::error_code error;
        if (!std::filesystem::is_regular_file(address.path, error))
            throw DownloadError("there is no such file");
    } else {
        if (Application::IsNetworkSwitchedOff()) throw DownloadError("the device is offline");
        networkWait.emplace();
    }

    Body body{.limit = limits.maxBytes};
    Configure(transfer.get(), address, limits);
    curl_easy_setopt(transfer.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(transfer.get(), CURLOPT_WRITEFUNCTION, &Receive);
    curl_easy_setopt(transfer.get(), CURLOPT_WRITEDATA, &body);

    const CURLcode result = Perform(transfer.get());
    // Receive refuses bytes only when they would pass the limit, so this result is reported as a
    // document that is too large.
    if (result == CURLE_WRITE_ERROR)
        throw DownloadError(fmt::format("the document exceeds {} bytes", body.limit));
    if (result != CURLE_OK) throw DownloadError(curl_easy_strerror(result));

    long status = 0;
    curl_easy_getinfo(transfer.get(), CURLINFO_RESPONSE_CODE, &status);
    // A file has no status and leaves it at 0. For the web, an error page also arrives as a
    // completed transfer, so only the status tells it from the document.
    if (!address.IsFile() && status != kHttpOk) throw DownloadError(fmt::format("HTTP status {}", status));
    return std::move(body.bytes);
}

std::string FileUrl(const std::filesystem::path& file) {
    std::error_code error;
    std::string url = "file://";
    for (const unsigned char byte : std::filesystem::absolute(file, error).string()) {
        const bool isPlain = byte == '/' || byte == '.' || (byte < 0x80 && std::isalnum(byte));
        url += isPlain ? std::string(1, static_cast<char>(byte)) : fmt::format("%{:02X}", byte);
    }
    return url;
}

} // namespace Platform
