/*
 * Picks which state object a button shows from its State, falling back to the up object, and takes
 * its bounds from that object alone.
 */
#include "SimpleButton.h"

namespace rt {

SimpleButton::SimpleButton(DisplayObjectPtr upState, DisplayObjectPtr overState, DisplayObjectPtr downState,
                           DisplayObjectPtr hitTestState)
    : upState_(std::move(upState)), overState_(std::move(overState)), downState_(std::move(downState)),
      hitTestState_(std::move(hitTestState)) {}

// Over or Down with a null object falls back to up, which may itself be null.
const DisplayObjectPtr& SimpleButton::currentStateObject() const {
    if (state_ == State::Over && overState_) return overState_;
    if (state_ == State::Down && downState_) return downState_;
    return upState_;
}

// Only the shown state counts toward bounds; when there is no object the result is an empty
// Rectangle.
Rectangle SimpleButton::contentBounds(const Matrix& toSpace) const {
    const DisplayObjectPtr& shown = currentStateObject();
    return shown ? boundsOfChild(*shown, toSpace) : Rectangle();
}

}  // namespace rt
