/*
 * Runs the game in an SDL window. open() starts SDL and creates the window, renderer, streaming
 * texture, audio and event translator. run() then loops: it delivers events until the pacer's due
 * time, ticks the runtime and presents the frame bitmap scaled into the window with black bars.
 * close() undoes whatever open() built and does nothing once SDL has stopped; the destructor and a
 * failed open() both rely on that.
 */
#include "SdlBackend.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

#include "runtime/display/Stage.h"
#include "runtime/media/Mixer.h"
#include "runtime/system/Capabilities.h"
#include "runtime/system/Multitouch.h"
#include "runtime/system/NavigateToURL.h"

namespace rt {

namespace {

constexpr char kTitle[] = "Velkandrost";
// Row pitch for SDL_UpdateTexture, at four bytes per pixel: an 800-wide stage gives 3200.
constexpr int kFrameBytesPerRow = Stage::WIDTH * 4;
// The longest wait for events before the clock is looked at again.
constexpr long kLongestWaitMs = 1000;

// SDL_GetError is read here, so this must run before a later SDL call can replace the message.
std::runtime_error failure(const std::string& what) { return std::runtime_error(what + ": " + SDL_GetError()); }

bool openInBrowser(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }

// SDL falls back to drivers that show nothing when there is no display; those
// run only when asked for by name.
bool showsNothing(std::string_view driver) { return driver == "offscreen" || driver == "dummy"; }

// A substring match, so a hint listing several drivers, such as "x11,offscreen", still counts as
// asking for offscreen.
bool askedFor(std::string_view driver) {
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return asked && std::string_view(asked).find(driver) != std::string_view::npos;
}

}  // namespace

SdlBackend::SdlBackend(std::shared_ptr<BitmapData> frame, Settings settings)
    : frame_(std::move(frame)), settings_(settings) {
    if (!frame_ || frame_->width() != Stage::WIDTH || frame_->height() != Stage::HEIGHT)
        throw std::invalid_argument("the window shows an 800 x 480 frame");
}

SdlBackend::~SdlBackend() { close(); }

void SdlBackend::open() {
    if (sdlStarted_) return;
    // Touches and the mouse each make their own events here, exactly once.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Hints only take effect if set before SDL_Init and before the renderer is made. Trapping the
    // back button makes it arrive as an event, and linear quality filters the stretched frame.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        // The error is built before SDL_Quit, which could change what SDL_GetError reports.
        std::runtime_error error = failure("the window system could not start");
        SDL_Quit();
        throw error;
    }
    sdlStarted_ = true;
    // SDL is running from here on, so any failure goes through close(), which destroys only what
    // exists and then quits SDL.
    try {
        requireVisibleDisplay();
        createWindow();
    } catch (...) {
        close();
        throw;
    }
    SDL_StopTextInput();
    describeDevice();
    NavigateToURL::setOpener(openInBrowser);
    audio_ = std::make_unique<SdlAudio>(Mixer::shared());
    // The result is ignored: without a device the game runs silent on the tick clock.
    audio_->open();
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    translator_.emplace(settings_.mouseIsFinger, width, height);
}

// Returns 0 when the window is closed. Otherwise it returns the runtime's exit status, after a
// quit request or after settings_.frames ticks; a negative count has no limit.
int SdlBackend::run(Runtime& runtime) {
    open();
    FramePacer pacer(FramePacer::Clock::now());
    for (std::int64_t t = 0; settings_.frames < 0 || t < settings_.frames; ++t) {
        if (!pumpUntil(pacer.due(), runtime)) return 0;
        runtime.tick();
        present();
        if (runtime.quitRequested()) break;
        // The quitting tick's frame has already been shown. The pacer learns the tick length and
        // when this tick ended, which sets the next due().
        pacer.ticked(runtime.tickMilliseconds(), FramePacer::Clock::now());
    }
    return runtime.exitStatus();
}

void SdlBackend::requireVisibleDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && showsNothing(driver) && !askedFor(driver))
        throw std::runtime_error("no display to show the window on (is DISPLAY set?); --headless runs without one");
}

void SdlBackend::createWindow() {
    window_ = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Stage::WIDTH, Stage::HEIGHT,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) throw failure("the window could not open");
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (!renderer_) throw failure("the window cannot be drawn");
    // The frame is opaque: the texture ignores its alpha byte.
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, Stage::WIDTH,
                                 Stage::HEIGHT);
    if (!texture_) throw failure("the frame texture could not be made");
}

void SdlBackend::describeDevice() {
    SDL_DisplayMode mode{};
    int display = SDL_GetWindowDisplayIndex(window_);
    if (display >= 0 && SDL_GetDesktopDisplayMode(display, &mode) == 0)
        Capabilities::setScreenResolution(mode.w, mode.h);
    if (SDL_GetNumTouchDevices() > 0) Multitouch::setSupportsTouchEvents(true);
}

// Delivers events as they come until the next tick is due; false once the
// window has been closed.
bool SdlBackend::pumpUntil(FramePacer::Clock::time_point due, Runtime& runtime) {
    SDL_Event event;
    for (;;) {
        while (SDL_PollEvent(&event))
            if (!deliver(event, runtime)) return false;
        auto now = FramePacer::Clock::now();
        if (now >= due) return true;
        long remaining = static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(due - now).count());
        // The duration is truncated to whole milliseconds. Below 2 ms, a timeout of remaining − 1
        // would be zero, so the thread sleeps to due and then polls again.
        if (remaining < 2) {
            std::this_thread::sleep_until(due);
            continue;
        }
        // A millisecond early, so that the wake-up is not late.
        int timeout = static_cast<int>(std::min(remaining - 1, kLongestWaitMs));
        // kLongestWaitMs rechecks the clock at least once a second. An event taken by the wait is
        // delivered here; on a timeout the loop polls again.
        if (SDL_WaitEventTimeout(&event, timeout) && !deliver(event, runtime)) return false;
    }
}

bool SdlBackend::deliver(const SDL_Event& event, Runtime& runtime) {
    // translator_ is only set by open(), so this must not run before it. Inputs are injected in
    // the order they were made.
    for (const Input& in : translator_->translate(event)) runtime.inject(in);
    return !translator_->closeRequested();
}

void SdlBackend::present() {
    SDL_UpdateTexture(texture_, nullptr, frame_->pixels(), kFrameBytesPerRow);
    int width = 0;
    int height = 0;
    // The letterbox uses the renderer's size in pixels, which on high-DPI screens can exceed the
    // window size the translator works in.
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    Letterbox::Area area = Letterbox(width, height).stageArea();
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_Rect target{area.x, area.y, area.width, area.height};
    // With no room for the stage the copy is skipped and only the black clear shows.
    if (area.width > 0) SDL_RenderCopy(renderer_, texture_, nullptr, &target);
    SDL_RenderPresent(renderer_);
}

void SdlBackend::close() {
    if (!sdlStarted_) return;
    // The opener is removed first, so navigateToURL cannot call into SDL after it quits.
    NavigateToURL::setOpener(nullptr);
    // The audio device goes before SDL does.
    audio_.reset();
    // The texture goes before its renderer, and the renderer before its window.
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    texture_ = nullptr;
    renderer_ = nullptr;
    window_ = nullptr;
    translator_.reset();
    SDL_Quit();
    sdlStarted_ = false;
}

}  // namespace rt
