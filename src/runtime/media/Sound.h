#pragma once

#include <memory>
#include <string>

#include "runtime/core/Object.h"
#include "runtime/media/Mixer.h"
#include "runtime/media/SoundChannel.h"
#include "runtime/media/SoundData.h"
#include "runtime/media/SoundTransform.h"

namespace rt {

// A sound of a sound class: instances of the same class share one decoded
// audio block. The audio must be at the mixer's sample rate.
class Sound : public Object {
public:
    Sound(std::string className, std::shared_ptr<const SoundData> data,
          std::shared_ptr<Mixer> mixer = Mixer::shared());

    const std::string& className() const { return className_; }
    const std::shared_ptr<const SoundData>& data() const { return data_; }
    // Milliseconds.
    double length() const { return data_->lengthMs(); }

    // Always gives a channel, also when the mixer is full (the play then runs
    // silent with an advancing position). The transform is copied.
    std::shared_ptr<SoundChannel> play(double startMs = 0, int loops = 0, const SoundTransform* transform = nullptr);

private:
    std::string className_;
    std::shared_ptr<const SoundData> data_;
    std::shared_ptr<Mixer> mixer_;
};

using SoundPtr = std::shared_ptr<Sound>;

}  // namespace rt
