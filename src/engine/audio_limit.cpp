#include <algorithm>
#include <cmath>

#include "engine/audio_mix.h"

namespace sh {

namespace {

// The gain recovers with this share of the way left each frame: a time constant of 100 ms.
const float kRelease = static_cast<float>(1.0 - std::exp(-1.0 / (0.1 * kDeviceRate)));

}  // namespace

SoftLimit::SoftLimit() {
    targets_.fill(1.0f);
    holds_.fill(1.0f);
}

// The gain that brings a peak onto the limit's curve: unchanged up to the knee, then easing
// towards the ceiling, which no peak passes.
float SoftLimit::targetGain(float peak) {
    if (peak <= kKnee) return 1.0f;
    const float room = kCeiling - kKnee;
    return (kKnee + room * std::tanh((peak - kKnee) / room)) / peak;
}

// The lowest target of the last 65 frames, averaged over 64: the gain has reached every peak's
// target by the time the delayed peak leaves, and moves there smoothly. Recovery is slower.
float SoftLimit::limitFrame(float target) {
    const std::size_t slot = at_ % kLookahead;
    targets_[at_ % targets_.size()] = target;
    if (target < 1.0f) lastLow_ = at_;
    float hold = 1.0f;  // most of the time nothing in the window needs turning down
    if (at_ - lastLow_ < targets_.size())
        for (float t : targets_) hold = std::min(hold, t);
    holdSum_ += hold - holds_[slot];
    holds_[slot] = hold;
    const auto average = static_cast<float>(holdSum_ / kLookahead);
    gain_ = average < gain_ ? average : gain_ + (average - gain_) * kRelease;
    return gain_;
}

void SoftLimit::process(float* interleaved, std::size_t frames) {
    for (std::size_t i = 0; i < frames; ++i) {
        float* frame = interleaved + i * 2;
        const float gain = limitFrame(targetGain(std::max(std::fabs(frame[0]), std::fabs(frame[1]))));
        lowest_ = std::min(lowest_, gain);
        float* waiting = &delay_[(at_ % kLookahead) * 2];
        const float left = waiting[0], right = waiting[1];
        waiting[0] = frame[0];
        waiting[1] = frame[1];
        frame[0] = left * gain;
        frame[1] = right * gain;
        ++at_;
    }
}

}  // namespace sh
