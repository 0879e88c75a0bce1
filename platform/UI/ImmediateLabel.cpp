/*
 * Collects labels in one list that the first Show or Shown of a new frame empties; read the span
 * from Shown before another Show, which may move the list.
 */
#include "platform/UI/ImmediateLabel.h"

#include <utility>
#include <vector>

#include "platform/Time/Time.h"

namespace Platform {
namespace {

std::vector<ImmediateLabel>& OfThisFrame() {
    static std::vector<ImmediateLabel> labels;
    static std::int64_t frame = 0;
    if (std::exchange(frame, Time::FrameCount()) != Time::FrameCount()) labels.clear();
    return labels;
}

} // namespace

void ImmediateLabel::Show(ImmediateLabel label) {
    OfThisFrame().push_back(std::move(label));
}

std::span<const ImmediateLabel> ImmediateLabel::Shown() {
    return OfThisFrame();
}

} // namespace Platform
