#include <cstdint>
#include <cstdio>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/core/Random.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Stage.h"
#include "runtime/media/Mixer.h"
#include "runtime/platform/LaunchOptions.h"
#include "runtime/platform/Runtime.h"
#include "runtime/platform/headless/HeadlessBackend.h"
#include "runtime/platform/sdl/SdlBackend.h"
#include "runtime/system/Capabilities.h"
#include "runtime/system/Multitouch.h"
#include "runtime/system/NativeApplication.h"
#include "runtime/system/SharedObject.h"

namespace {

constexpr std::uint32_t kStageColour = 0xFF000000;

// Stands in for the stage renderer: the frame shows the stage's background.
void drawStageIntoFrame(rt::Stage&, rt::BitmapData& frame) { frame.fillRect(frame.rect(), kStageColour); }

// Where the game starts: its document class goes onto the stage here, before
// the first tick. Until the game exists the stage stays empty.
void startGame(rt::Runtime&) {}

void applyOptions(const rt::LaunchOptions& options) {
    rt::SharedObject::setSaveDirectory(options.saveDir);
    rt::Capabilities::setLanguageOption(options.lang);
    if (options.seed) rt::Random::instance().seed(*options.seed);
    rt::Multitouch::setSupportsTouchEvents(options.touch);
}

void wireRuntime(rt::Runtime& runtime, const std::shared_ptr<rt::BitmapData>& frame) {
    runtime.setApplication(rt::NativeApplication::nativeApplication());
    runtime.setClockHook([mixer = rt::Mixer::shared()](double milliseconds) { mixer->advance(milliseconds); });
    runtime.setRenderHook([frame](rt::Stage& stage) { drawStageIntoFrame(stage, *frame); });
}

int runHeadless(const rt::LaunchOptions& options, rt::Runtime& runtime) {
    rt::HeadlessBackend backend(options.frames);
    startGame(runtime);
    return backend.run(runtime);
}

int runInWindow(const rt::LaunchOptions& options, rt::Runtime& runtime, std::shared_ptr<rt::BitmapData> frame) {
    rt::SdlBackend backend(std::move(frame), {options.touch, options.frames});
    backend.open();
    startGame(runtime);
    return backend.run(runtime);
}

int run(const rt::LaunchOptions& options) {
    applyOptions(options);
    rt::Runtime runtime;
    auto frame = std::make_shared<rt::BitmapData>(rt::Stage::WIDTH, rt::Stage::HEIGHT, false, kStageColour);
    wireRuntime(runtime, frame);
    if (options.headless) return runHeadless(options, runtime);
    return runInWindow(options, runtime, frame);
}

}  // namespace

int main(int argc, char** argv) {
    rt::LaunchOptions options;
    try {
        options = rt::LaunchOptions::parse(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::invalid_argument& e) {
        std::fprintf(stderr, "velkandrost: %s\n%s", e.what(), rt::LaunchOptions::usage().c_str());
        return 2;
    }
    if (options.help) {
        std::printf("%s", rt::LaunchOptions::usage().c_str());
        return 0;
    }
    try {
        return run(options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "velkandrost: %s\n", e.what());
        return 1;
    }
}
