/*
 * Wraps the type and payload in an AppEvent and dispatches it immediately.
 */
#include "game/app/event/AppEventDispatcher.h"

namespace game {

void AppEventDispatcher::sendMsg(std::string_view type, rt::Any data) {
    AppEvent message(type, std::move(data));
    dispatchEvent(message);
}

}  // namespace game
