#pragma once

#include <memory>

#include "runtime/events/EventDispatcher.h"

namespace rt {

// The running application. It gets every key event after the display list
// (the Back key included) and, like every dispatcher, ACTIVATE and DEACTIVATE.
class NativeApplication : public EventDispatcher {
public:
    // The one application object, made on first use.
    static const std::shared_ptr<NativeApplication>& nativeApplication();

    // Ends the run with this status once the current tick is over. Without a
    // running runtime there is nothing to end and the call is only traced.
    void exit(int errorCode = 0);
};

}  // namespace rt
