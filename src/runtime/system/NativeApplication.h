#pragma once

#include <functional>
#include <memory>

#include "runtime/events/EventDispatcher.h"

namespace rt {

// The running application. It gets every key event after the display list
// (the Back key included) and, like every dispatcher, ACTIVATE and DEACTIVATE.
class NativeApplication : public EventDispatcher {
public:
    using QuitHandler = std::function<void(int status)>;

    // How a run is ended: set by the running runtime, empty while none runs.
    static void setQuitHandler(QuitHandler handler);

    // The one application object, made on first use.
    static const std::shared_ptr<NativeApplication>& nativeApplication();

    // Ends the run with this status once the current tick is over. Without a
    // running runtime there is nothing to end and the call is only traced.
    void exit(int errorCode = 0);
};

}  // namespace rt
