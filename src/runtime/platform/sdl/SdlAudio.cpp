/*
 * Plays a Mixer through an SDL audio device. open starts the audio subsystem once, asks for stereo
 * float output at the mixer's rate, switches the mixer to the device clock and unpauses the
 * device. SDL then calls fill, which pulls frames from the mixer. open returns true at once when a
 * device is already open, and may be called again after a failure. Failures are printed only once,
 * and the game then runs without sound.
 */
#include "SdlAudio.h"

#include <cstdio>

namespace rt {

namespace {

// About 23 ms at 44.1 kHz: short enough for effects to follow the action.
constexpr Uint16 kBufferFrames = 1024;
// One stereo frame of two floats is 8 bytes with 4-byte floats, so an 8192-byte buffer asks the
// mixer for 1024 frames.
constexpr int kFrameBytes = 2 * sizeof(float);

}  // namespace

SdlAudio::SdlAudio(std::shared_ptr<Mixer> mixer) : mixer_(std::move(mixer)) {}

SdlAudio::~SdlAudio() {
    if (device_ != 0) {
        // Closing waits for a running callback, so the mixer is no longer pulled after this.
        SDL_CloseAudioDevice(device_);
        mixer_->useDeviceClock(false);
    }
    if (subsystemStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::open() {
    if (device_ != 0) return true;
    if (!subsystemStarted_) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            reportFailure("audio could not start");
            return false;
        }
        subsystemStarted_ = true;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = mixer_->sampleRate();
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = kBufferFrames;
    wanted.callback = &SdlAudio::fill;
    // SDL passes this raw pointer to fill. mixer_ keeps the mixer alive until the destructor has
    // closed the device.
    wanted.userdata = mixer_.get();
    SDL_AudioSpec obtained{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device_ == 0) {
        reportFailure("no audio device");
        return false;
    }
    mixer_->useDeviceClock(true);
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SDLCALL SdlAudio::fill(void* mixer, Uint8* stream, int bytes) {
    static_cast<Mixer*>(mixer)->pull(reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes / kFrameBytes));
}

void SdlAudio::reportFailure(const char* what) {
    if (failureReported_) return;
    failureReported_ = true;
    std::fprintf(stderr, "velkandrost: %s (%s); running without sound\n", what, SDL_GetError());
}

}  // namespace rt
