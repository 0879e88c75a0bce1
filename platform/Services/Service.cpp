#include "platform/Services/Service.h"

#include <vector>

namespace Platform::Services {
namespace {

std::vector<std::function<void()>> releases;

} // namespace

void AtStop(std::function<void()> release) {
    releases.push_back(std::move(release));
}

void Stop() {
    while (!releases.empty()) {
        const std::function<void()> release = std::move(releases.back());
        releases.pop_back();
        release();
    }
}

} // namespace Platform::Services
