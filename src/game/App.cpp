#include "game/App.h"

#include "runtime/core/Trace.h"
#include "runtime/system/Capabilities.h"

namespace game {

namespace {

// Made on first use and kept for the whole run.
std::shared_ptr<App>& current() {
    static auto* const instance = new std::shared_ptr<App>;
    return *instance;
}

}  // namespace

App& App::instance() {
    std::shared_ptr<App>& app = current();
    if (!app) {
        app = std::make_shared<App>();
        app->initData();
    }
    return *app;
}

void App::resetInstance() { current().reset(); }

void App::initData() {
    _version = rt::Capabilities::language().find(ZH) != std::string::npos ? ZH : EN;
}

void App::twoFrame(rt::MovieClip& mc) {
    const std::string label = mc.currentFrameLabel();
    rt::trace(label.empty() ? "null" : label);
    if (label == ZH || label == EN) {
        mc.gotoAndStop(_version);
    } else {
        mc.gotoAndStop(_version == ZH ? 1 : 2);
    }
}

}  // namespace game
