/*
 * Binds a class name to shared decoded audio and a mixer, refusing audio at another sample rate;
 * play() starts a channel and logs the play.
 */
#include "Sound.h"

#include <stdexcept>

namespace rt {

Sound::Sound(std::string className, std::shared_ptr<const SoundData> data, std::shared_ptr<Mixer> mixer)
    : className_(std::move(className)), data_(std::move(data)), mixer_(std::move(mixer)) {
    if (!data_ || !mixer_) throw std::invalid_argument("Sound " + className_ + ": needs audio and a mixer");
    if (data_->sampleRate() != mixer_->sampleRate())
        throw std::invalid_argument("Sound " + className_ + ": audio is not at the mixer's sample rate");
}

std::shared_ptr<SoundChannel> Sound::play(double startMs, int loops, const SoundTransform* transform) {
    // A null transform gives the default: volume 1, centred.
    const SoundTransform copied = transform ? *transform : SoundTransform{};
    auto channel = std::make_shared<SoundChannel>(mixer_, data_, startMs, loops, copied);
    // The log keeps the raw volume, before the mixer turns negative or NaN values into silence.
    mixer_->logPlay(className_, startMs, copied.volume);
    return channel;
}

}  // namespace rt
