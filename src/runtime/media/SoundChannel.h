#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "runtime/core/Object.h"
#include "runtime/media/Mixer.h"
#include "runtime/media/SoundData.h"
#include "runtime/media/SoundTransform.h"

namespace rt {

// One play of a sound. Its position follows the mixer's clock whether or not
// the mixer had a free voice for it: when the mixer was full the play runs
// silent, but its position still advances and stops at the end, so code that
// polls the position (a music loop) never stalls.
class SoundChannel : public Object {
public:
    // An idle channel: plays nothing, position 0; stop() and a new transform
    // do nothing audible.
    SoundChannel() = default;
    // Starts data at startMs (held to the sound's length), looping back to
    // startMs `loops` times.
    SoundChannel(std::shared_ptr<Mixer> mixer, std::shared_ptr<const SoundData> data, double startMs, int loops,
                 const SoundTransform& transform);

    // Milliseconds from the start of the sound; stays at the end once the
    // play has finished and where it was once stopped.
    double position() const;
    // Harmless when finished or already stopped.
    void stop();
    SoundTransform soundTransform() const { return transform_; }
    // Copied and applied at once.
    void setSoundTransform(const SoundTransform& transform);

private:
    std::uint64_t framePosition() const;
    double toMs(std::uint64_t frame) const;

    std::shared_ptr<Mixer> mixer_;
    std::shared_ptr<const SoundData> data_;
    SoundTransform transform_;
    Mixer::Start start_{0, 0};
    std::uint64_t loopStart_ = 0;
    int loops_ = 0;
    std::optional<double> stoppedAt_;
};

using SoundChannelPtr = std::shared_ptr<SoundChannel>;

}  // namespace rt
