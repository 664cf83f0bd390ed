/*
 * A channel asks the mixer for a voice once, when it is built, and keeps the start clock it gets
 * back. position() is then the mixer's clock minus that start, folded over the loop passes, until
 * stop() freezes it.
 */
#include "SoundChannel.h"

#include <algorithm>
#include <cmath>

namespace rt {

namespace {

std::uint64_t startFrame(double startMs, const SoundData& data) {
    // Zero, negative and NaN starts all begin at frame 0; for example, 500 ms at 44100 Hz rounds
    // to frame 22050.
    if (!(startMs > 0)) return 0;
    double frame = std::round(startMs * data.sampleRate() / 1000.0);
    return frame >= static_cast<double>(data.frames()) ? data.frames() : static_cast<std::uint64_t>(frame);
}

}  // namespace

SoundChannel::SoundChannel(std::shared_ptr<Mixer> mixer, std::shared_ptr<const SoundData> data, double startMs,
                           int loops, const SoundTransform& transform)
    : mixer_(std::move(mixer)),
      data_(std::move(data)),
      transform_(transform),
      loopStart_(startFrame(startMs, *data_)),
      loops_(std::max(loops, 0)) {
    start_ = mixer_->start(data_, loopStart_, loops_, transform_);
}

double SoundChannel::position() const {
    if (stoppedAt_) return *stoppedAt_;
    if (!mixer_) return 0;
    return toMs(framePosition());
}

void SoundChannel::stop() {
    if (!mixer_ || stoppedAt_) return;
    stoppedAt_ = position();
    mixer_->stop(start_.voiceId);
}

void SoundChannel::setSoundTransform(const SoundTransform& transform) {
    transform_ = transform;
    if (mixer_ && !stoppedAt_) mixer_->setTransform(start_.voiceId, transform_);
}

// Derived from the clock alone, so a silent play moves exactly as a heard one.
std::uint64_t SoundChannel::framePosition() const {
    const std::uint64_t end = data_->frames();
    const std::uint64_t pass = end - loopStart_;
    const std::uint64_t elapsed = mixer_->clock() - start_.clock;
    // For 1000 frames, loop start 200 and one loop, a pass is 800 frames: elapsed 900 gives frame
    // 300, and elapsed 1600 or more gives the end. A start at the end makes the pass 0, so the
    // position is the end from the outset.
    if (pass == 0 || elapsed / pass > static_cast<std::uint64_t>(loops_)) return end;
    return loopStart_ + elapsed % pass;
}

double SoundChannel::toMs(std::uint64_t frame) const {
    return static_cast<double>(frame) * 1000.0 / data_->sampleRate();
}

}  // namespace rt
