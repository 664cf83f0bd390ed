#pragma once

#include <SDL.h>

#include <memory>
#include <optional>

#include "FramePacer.h"
#include "SdlAudio.h"
#include "SdlEventTranslator.h"
#include "runtime/display/BitmapData.h"
#include "runtime/platform/Backend.h"
#include "runtime/platform/WindowBackend.h"

namespace rt {

// One window titled "Velkandrost" showing the 800 x 480 frame, resizable and
// scaled to fit with black bars. Ticks are paced by the stage's frame rate;
// after each tick the frame (which the runtime's render hook fills) is shown.
// The audio device pulls from the shared mixer while the window is open.
// Closing the window ends the run with status 0.
class SdlBackend : public Backend {
public:
    using Settings = WindowBackend::Settings;

    // Throws std::invalid_argument unless the frame is an 800 x 480 bitmap.
    SdlBackend(std::shared_ptr<BitmapData> frame, Settings settings);
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    // Starts SDL and opens the window and the audio device; records the screen
    // size and touch support, and lets navigateToURL open the browser.
    // Throws std::runtime_error saying what could not start. A missing audio
    // device is reported and the run goes on silent.
    void open();
    // Opens first if open() was not called.
    int run(Runtime& runtime) override;

private:
    void requireVisibleDisplay();
    void createWindow();
    void describeDevice();
    bool pumpUntil(FramePacer::Clock::time_point due, Runtime& runtime);
    bool deliver(const SDL_Event& event, Runtime& runtime);
    void present();
    void close();

    std::shared_ptr<BitmapData> frame_;
    Settings settings_;
    bool sdlStarted_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    std::unique_ptr<SdlAudio> audio_;
    std::optional<SdlEventTranslator> translator_;
};

}  // namespace rt
