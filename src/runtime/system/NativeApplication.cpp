#include "NativeApplication.h"

#include "runtime/core/Trace.h"

namespace rt {

namespace {

// Never destroyed: a runtime kept by a static may hand it over at exit.
NativeApplication::QuitHandler& quitHandler() {
    static NativeApplication::QuitHandler& handler = *new NativeApplication::QuitHandler;
    return handler;
}

}  // namespace

void NativeApplication::setQuitHandler(QuitHandler handler) { quitHandler() = std::move(handler); }

const std::shared_ptr<NativeApplication>& NativeApplication::nativeApplication() {
    static const std::shared_ptr<NativeApplication> application = std::make_shared<NativeApplication>();
    return application;
}

void NativeApplication::exit(int errorCode) {
    const QuitHandler& quit = quitHandler();
    if (!quit) {
        trace("NativeApplication.exit: no running application to end");
        return;
    }
    quit(errorCode);
}

}  // namespace rt
