#pragma once

#include <string_view>

#include "game/app/event/AppEvent.h"
#include "runtime/core/Any.h"
#include "runtime/events/EventDispatcher.h"

namespace game {

// The channel of the application's messages (App::dispatcher()). A listener
// is an owner and one of its member functions, as on any dispatcher:
//   App::dispatcher()->addMsg(AppEvent::AD_RECEVIE, this, &Main::zt);
class AppEventDispatcher : public rt::EventDispatcher {
public:
    template <class T>
    void addMsg(std::string_view type, T* owner, void (T::*listener)(AppEvent&)) {
        addEventListener(type, owner, listener);
    }
    template <class T>
    void removeMsg(std::string_view type, T* owner, void (T::*listener)(AppEvent&)) {
        removeEventListener(type, owner, listener);
    }

    // Every listener has run when this returns.
    void sendMsg(std::string_view type, rt::Any data = {});
};

}  // namespace game
