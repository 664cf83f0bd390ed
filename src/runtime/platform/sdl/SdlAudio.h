#pragma once

#include <SDL.h>

#include <memory>

#include "runtime/media/Mixer.h"

namespace rt {

// The default SDL audio device, pulling float stereo from a mixer at the
// mixer's rate (SDL converts to whatever the hardware runs). While open, the
// mixer's clock is the audio the device consumes. Without a device the game
// runs silent on the tick clock.
class SdlAudio {
public:
    explicit SdlAudio(std::shared_ptr<Mixer> mixer);
    ~SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // False when no device could be opened: the first failure is reported on
    // stderr, and the mixer stays on the tick clock.
    bool open();
    bool isOpen() const { return device_ != 0; }

private:
    static void SDLCALL fill(void* mixer, Uint8* stream, int bytes);
    void reportFailure(const char* what);

    std::shared_ptr<Mixer> mixer_;
    SDL_AudioDeviceID device_ = 0;
    bool subsystemStarted_ = false;
    bool failureReported_ = false;
};

}  // namespace rt
