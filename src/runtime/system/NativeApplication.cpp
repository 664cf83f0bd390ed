#include "NativeApplication.h"

#include "runtime/core/Trace.h"
#include "runtime/platform/Runtime.h"

namespace rt {

const std::shared_ptr<NativeApplication>& NativeApplication::nativeApplication() {
    static const std::shared_ptr<NativeApplication> application = std::make_shared<NativeApplication>();
    return application;
}

void NativeApplication::exit(int errorCode) {
    Runtime* runtime = Runtime::current();
    if (!runtime) {
        trace("NativeApplication.exit: no running application to end");
        return;
    }
    runtime->quit(errorCode);
}

}  // namespace rt
