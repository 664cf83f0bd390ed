#include <csignal>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/CastData.h"
#include "game/DataManager.h"
#include "game/Main.h"
#include "runtime/content/ContentPaths.h"
#include "runtime/content/Library.h"
#include "runtime/content/SoundLibrary.h"
#include "runtime/core/Random.h"
#include "runtime/display/Stage.h"
#include "runtime/media/Mixer.h"
#include "runtime/platform/LaunchOptions.h"
#include "runtime/platform/Runtime.h"
#include "runtime/platform/WindowBackend.h"
#include "runtime/platform/headless/HeadlessBackend.h"
#include "runtime/platform/headless/InputScript.h"
#include "runtime/render/Font.h"
#include "runtime/render/Screenshot.h"
#include "runtime/render/StageRenderer.h"
#include "runtime/system/ApplicationDomain.h"
#include "runtime/system/Capabilities.h"
#include "runtime/system/Multitouch.h"
#include "runtime/system/NativeApplication.h"
#include "runtime/system/SharedObject.h"

namespace {

constexpr int kStoreInUse = 3;

// The authored content: symbols, sound classes and data tables. Anything
// missing or malformed stops the start-up with a message naming it.
void loadContent() {
    rt::Library::loadDirectories({rt::ContentPaths::contentDir() + "/library",
                                  rt::ContentPaths::generatedDir() + "/library"})
        .define(rt::ApplicationDomain::currentDomain());
    rt::SoundLibrary::loadShipped();
    game::CastData::ins();
}

// Main, the class that starts the game, goes onto the stage before the first tick.
void startGame(rt::Runtime& runtime) {
    loadContent();
    runtime.stage()->addChild(std::make_shared<game::Main>());
}

void applyOptions(const rt::LaunchOptions& options) {
    rt::SharedObject::setSaveDirectory(options.saveDir);
    rt::Capabilities::setLanguageOption(options.lang);
    if (options.seed) rt::Random::instance().seed(*options.seed);
    rt::Multitouch::setSupportsTouchEvents(options.touch);
}

void wireRuntime(rt::Runtime& runtime) {
    runtime.setApplication(rt::NativeApplication::nativeApplication());
    runtime.setClockHook([mixer = rt::Mixer::shared()](double milliseconds) { mixer->advance(milliseconds); });
}

// Headless runs draw nothing but the screenshot asked for, after the last tick.
int runHeadless(const rt::LaunchOptions& options, rt::Runtime& runtime) {
    rt::HeadlessBackend backend(options.frames);
    if (!options.inputFile.empty())
        for (const rt::InputScript::Entry& entry : rt::InputScript::load(options.inputFile))
            backend.schedule(entry.tick, entry.input);
    startGame(runtime);
    int status = backend.run(runtime);
    if (!options.screenshotFile.empty()) rt::Screenshot::write(*runtime.stage(), options.screenshotFile);
    return status;
}

int runInWindow(const rt::LaunchOptions& options, rt::Runtime& runtime) {
    auto renderer = std::make_shared<rt::StageRenderer>();
    runtime.setRenderHook([renderer](rt::Stage& stage) { renderer->render(stage); });
    auto backend = rt::WindowBackend::open(renderer->framebufferPtr(), {options.touch, options.frames});
    startGame(runtime);
    return backend->run(runtime);
}

int run(const rt::LaunchOptions& options) {
    applyOptions(options);
    // The font an installed tree brings: the content layer knows where the tree is, the renderer does not.
    rt::Font::setInstalledPath(rt::ContentPaths::installedFont());
    // Two games over one store would write over each other's progress: the
    // second one stops before it opens a window.
    std::string problem;
    if (!rt::SharedObject::claim(game::DataManager::kStoreName, problem)) {
        std::fprintf(stderr, "velkandrost: %s\n", problem.c_str());
        return kStoreInUse;
    }
    rt::Runtime runtime;
    wireRuntime(runtime);
    if (options.headless) return runHeadless(options, runtime);
    return runInWindow(options, runtime);
}

}  // namespace

int main(int argc, char** argv) {
    // Past a file-size limit a write then fails with its error, and a save that
    // cannot be written is reported while play goes on, instead of the signal
    // ending the game.
    std::signal(SIGXFSZ, SIG_IGN);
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
